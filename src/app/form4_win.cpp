/*
 * Builds and runs the About window: a table of controls laid out from a fixed plan, a scaled
 * emblem picture, and link labels that each open a web address through the shell.
 * CreateWindowAndControls must run before the window is shown; it binds every listed link label to
 * one click handler that finds the sender's name in the link table, and binds Ok to hiding. While
 * the window shows, losing activation to another window owned by the program posts a message to
 * itself that brings it forward again once the activation has settled.
 */
#include "app/form4_win.h"

#include <shellapi.h>

#include <array>

#include "app/web_links.h"
#include "platform/application.h"
#include "widgets/picture_box_win.h"
#include "widgets/picture_resource_win.h"

namespace zelvar {
namespace {

constexpr int kFirstControlId = 100;
// Posted to itself: the focus can be taken back only once the activation has settled.
constexpr UINT kTakeFocusBack = WM_APP + 1;

using enum ControlKind;

// The names in this plan are the keys by which the bindings below and kLinks find their controls.
constexpr ControlPlan kControls[] = {
    {"Image1", Picture, 0, L"", {16, 16, 33, 33}},
    {"Label1", TitleLabel, 0, L"ZV", {64, 16, 0, 23}},
    {"Label3", LinkLabel, 0, L"[-=Velden=-]", {144, 16, 0, 15}},
    {"Label4", Label, 0, L"Orvik", {248, 16, 0, 15}},
    {"Button1", DefaultButton, 0, L"Ok", {152, 40, 155, 25}},
    {"Label5", Label, 0, L"Zelvar 2.1", {16, 56, 0, 15}},
    {"Label2", LinkLabel, 0, L"Search the web for", {8, 80, 0, 15}},
    // Flush right whatever the language makes of it.
    {"Label8", LinkLabelRight, 0, L"Get money and gifts for playing games!", {128, 88, 178, 15}},
    {"Label6", LinkLabel, 0, L"WinAmp plugin", {24, 96, 0, 15}},
    {"Label7", LinkLabel, 0, L"free software", {24, 112, 0, 15}},
};

struct Link {
  std::string_view label;
  const wchar_t* address;
};

// Each link label of the plan is listed here once; only listed labels get a click handler, so a
// new link in the plan needs a row here too.
constexpr std::array kLinks{
    Link{"Label3", web_links::kMakerHome},
    Link{"Label2", web_links::kSearchHome},
    Link{"Label6", web_links::kSearchWinAmpPlugin},
    Link{"Label7", web_links::kSearchFreeSoftware},
    Link{"Label8", web_links::kGames},
};

// The system opens the address in the user's browser; a failure changes nothing.
void OpenWebAddress(const wchar_t* address) {
  ::ShellExecuteW(nullptr, L"open", address, L"", L"", SW_SHOWNORMAL);
}

}  // namespace

TForm4::TForm4() : TableForm("Form4") {}

bool TForm4::CreateWindowAndControls() {
  const TableFormLook look{L"ZelvarAbout", WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, {314, 130}};
  if (!CreateTable(look, L"About", kControls, kFirstControlId)) return false;
  // A missing EMBLEM resource gives an empty picture rather than a failed creation; the size
  // matches Image1's 33 by 33 box, and the member keeps the picture alive for the picture box.
  emblem_ = ScaledPicture(LoadPictureResource(L"EMBLEM").value_or(Image{}), 33, 33);
  Controls().Widget<PictureBox>("Image1").SetPicture(&emblem_);
  for (const Link& link : kLinks) {
    // The name views a literal in kLinks, which lives as long as the program, so the lambda's copy
    // never dangles.
    Controls().Bind(link.label, [this, name = link.label](WORD notification) {
      if (notification == BN_CLICKED) Label3Click(name);
    });
  }
  Controls().Bind("Button1", [this](WORD notification) {
    if (notification == BN_CLICKED) Button1Click();
  });
  return true;
}

void TForm4::ShowAbout() {
  Show();
  ::SetForegroundWindow(Handle());
}

void TForm4::DadariWorld1Click() { OpenWebAddress(web_links::kMakerHome); }

// Opens the address of every row whose label matches; an unknown sender opens nothing.
void TForm4::Label3Click(std::string_view sender) {
  for (const Link& link : kLinks) {
    if (link.label == sender) OpenWebAddress(link.address);
  }
}

void TForm4::Button1Click() { Hide(); }

void TForm4::Command(UINT id) {
  // Enter and Escape.
  if (id == IDOK || id == IDCANCEL) Button1Click();
}

void TForm4::FormDeactivate(HWND activated) {
  // Only another window of the program's own: other programs may take the focus.
  const HWND application = Application::Instance().Handle();
  // Nothing happens when the window is hidden, when no window is activated, or when the
  // application window itself is activated.
  if (Visible() && activated && activated != application && ::GetWindow(activated, GW_OWNER) == application) {
    ::PostMessageW(Handle(), kTakeFocusBack, 0, 0);
  }
}

LRESULT TForm4::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // With WA_INACTIVE, lParam is the window being activated, which may be null.
      if (LOWORD(wParam) == WA_INACTIVE) FormDeactivate(reinterpret_cast<HWND>(lParam));
      break;
    case kTakeFocusBack:
      // Checked again: the window may have been hidden between the post and the message's arrival.
      if (Visible()) ::SetForegroundWindow(Handle());
      return 0;
    default:
      break;
  }
  // WM_ACTIVATE still goes on to the base class; only the posted message stops here.
  return TableForm::HandleMessage(message, wParam, lParam);
}

}  // namespace zelvar
