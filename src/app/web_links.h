#pragma once
// The web pages the About window and the Help menu open. The maker's home page is the
// project's; searches go to a general web search that needs no account.
namespace zelvar::web_links {

inline constexpr wchar_t kMakerHome[] = L"https://zelvar.example.org/";
inline constexpr wchar_t kSearchHome[] = L"https://duckduckgo.com/";
inline constexpr wchar_t kSearchPlayerPlugin[] = L"https://duckduckgo.com/?q=WinAmp+plugin";
inline constexpr wchar_t kSearchFreeSoftware[] = L"https://duckduckgo.com/?q=free+software";
inline constexpr wchar_t kGames[] = L"https://www.gog.com/";

}  // namespace zelvar::web_links
