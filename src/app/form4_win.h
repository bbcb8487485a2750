#pragma once
// The About window Form4: the program's emblem, initials, name and version, the maker,
// and five links that open web pages. Shown without being modal; while it shows it
// stays the active window of the program; "Ok" only hides it.
#include <string_view>

#include "widgets/picture_win.h"
#include "widgets/table_form_win.h"

namespace zelvar {

class TForm4 final : public TableForm {
 public:
  TForm4();

  // Hidden until About1Click.
  bool CreateWindowAndControls();

  // Shows the window, or brings it forward when it shows already.
  void ShowAbout();
  // The Help menu's "[-=Velden=-]": the maker's home page, without the window.
  void DadariWorld1Click();

 protected:
  void Command(UINT id) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The click of every link label, told apart by the sender's name.
  void Label3Click(std::string_view sender);
  void Button1Click();
  void FormDeactivate(HWND activated);

  ScaledPicture emblem_;
};

}  // namespace zelvar
