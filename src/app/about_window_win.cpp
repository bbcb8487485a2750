/*
 * Builds the About window as a TableForm from a table of controls, then loads the emblem picture
 * and binds each link label to opening its web address and the Ok button to hiding the window.
 * Enter, Escape and Ok only hide it, so ShowAbout can show it again. While it is visible, losing
 * activation to another window owned by the application's window posts a message to itself that
 * makes it foreground again once the activation has settled. A language sets the title and two
 * link captions and refits the layout.
 */
#include "app/about_window_win.h"

#include <shellapi.h>

#include <array>

#include "app/web_links.h"
#include "lang/language_keys.h"
#include "platform/application.h"
#include "widgets/picture_box_win.h"
#include "widgets/picture_resource_win.h"

namespace zelvar {
namespace {

constexpr int kFirstControlId = 100;
// Posted to itself: the focus can be taken back only once the activation has settled.
constexpr UINT kTakeFocusBack = WM_APP + 1;

enum class Control {
  Emblem,
  Initials,
  MakerLink,
  MakerName,
  OkButton,
  ProgramVersion,
  SearchLink,
  GamesLink,
  PluginSearchLink,
  FreeSoftwareSearchLink,
};

using enum ControlKind;
using enum Control;

constexpr ControlPlan kControls[] = {
    {Emblem, Picture, 0, L"", {16, 16, 33, 33}},
    {Initials, TitleLabel, 0, L"ZV", {64, 16, 0, 23}},
    {MakerLink, LinkLabel, 0, L"[-=Velden=-]", {144, 16, 0, 15}},
    {MakerName, Label, 0, L"Orvik", {248, 16, 0, 15}},
    {OkButton, DefaultButton, 0, L"Ok", {152, 40, 155, 25}},
    {ProgramVersion, Label, 0, L"Zelvar 2.1", {16, 56, 0, 15}},
    {SearchLink, LinkLabel, 0, L"Search the web for", {8, 80, 0, 15}},
    // Flush right whatever the language makes of it.
    {GamesLink, LinkLabelRight, 0, L"Get money and gifts for playing games!", {128, 88, 178, 15}},
    {PluginSearchLink, LinkLabel, 0, L"WinAmp plugin", {24, 96, 0, 15}},
    {FreeSoftwareSearchLink, LinkLabel, 0, L"free software", {24, 112, 0, 15}},
};

struct Link {
  Control label;
  const wchar_t* address;
};

// A click on each of these labels opens its address; the maker's address is also what OpenHomePage
// opens without showing the window.
constexpr std::array kLinks{
    Link{MakerLink, web_links::kMakerHome},
    Link{SearchLink, web_links::kSearchHome},
    Link{PluginSearchLink, web_links::kSearchPlayerPlugin},
    Link{FreeSoftwareSearchLink, web_links::kSearchFreeSoftware},
    Link{GamesLink, web_links::kGames},
};

// The system opens the address in the user's browser; a failure changes nothing.
void OpenWebAddress(const wchar_t* address) {
  ::ShellExecuteW(nullptr, L"open", address, L"", L"", SW_SHOWNORMAL);
}

}  // namespace

AboutWindow::AboutWindow() : TableForm("aboutWindow") {}

bool AboutWindow::CreateWindowAndControls() {
  const TableFormLook look{L"ZelvarAbout", WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, {314, 130}};
  if (!CreateTable(look, L"About", kControls, kFirstControlId)) return false;
  // The picture is a member because the picture box is handed only its address, so it must live as
  // long as the window.
  emblem_ = ScaledPicture(PictureResource(L"EMBLEM"), 33, 33);
  Controls().Widget<PictureBox>(Emblem).SetPicture(&emblem_);
  for (const Link& link : kLinks) {
    // Each handler keeps its own address pointer; notifications other than BN_CLICKED are ignored.
    Controls().Bind(link.label, [address = link.address](WORD notification) {
      if (notification == BN_CLICKED) OpenWebAddress(address);
    });
  }
  Controls().Bind(OkButton, [this](WORD notification) {
    if (notification == BN_CLICKED) HideAbout();
  });
  return true;
}

void AboutWindow::ShowAbout() {
  // SetForegroundWindow after Show is what brings the window forward when it was visible already.
  Show();
  ::SetForegroundWindow(Handle());
}

void AboutWindow::OpenHomePage() { OpenWebAddress(web_links::kMakerHome); }

void AboutWindow::HideAbout() { Hide(); }

void AboutWindow::Command(UINT id) {
  // Enter and Escape.
  if (id == IDOK || id == IDCANCEL) HideAbout();
}

void AboutWindow::OnDeactivated(HWND activated) {
  // Only another window of the program's own: other programs may take the focus.
  const HWND application = Application::Instance().Handle();
  // lParam may be null when the window being activated belongs to another thread; the application
  // window itself and windows it does not own are left to keep the focus.
  if (Visible() && activated && activated != application && ::GetWindow(activated, GW_OWNER) == application) {
    ::PostMessageW(Handle(), kTakeFocusBack, 0, 0);
  }
}

LRESULT AboutWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // No return here, so TableForm also sees WM_ACTIVATE.
      if (LOWORD(wParam) == WA_INACTIVE) OnDeactivated(reinterpret_cast<HWND>(lParam));
      break;
    case kTakeFocusBack:
      // Visibility is checked again because the window may have been hidden between the post and
      // its handling.
      if (Visible()) ::SetForegroundWindow(Handle());
      return 0;
    default:
      break;
  }
  return TableForm::HandleMessage(message, wParam, lParam);
}

void AboutWindow::ApplyLanguage(const LanguageTexts& texts) {
  ::SetWindowTextW(Handle(), texts.Text(TextOf(LanguageTarget::AboutTitle)).c_str());
  Controls().SetCaption(SearchLink, texts.Text(TextOf(LanguageTarget::SearchLink)));
  Controls().SetCaption(GamesLink, texts.Text(TextOf(LanguageTarget::GamesLink)));
  // The two link captions change length with the language, so the layout is fitted again after
  // them.
  Refit();
}

}  // namespace zelvar
