#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "commands/language.h"

class QTranslator;
class QWidget;

namespace quandrel {

// The windows' language: the program's translation into it (built in from
// translations/quandrel_<code>.ts; Russian needs none) and Qt's own texts in
// it (the edits' menus, the dialogs' buttons), installed for the whole
// application. Installing them sends every window QEvent::LanguageChange, on
// which it shows its texts anew. Removed again when destroyed.
class WindowsTranslations {
  public:
    WindowsTranslations();
    ~WindowsTranslations();

    WindowsTranslations(const WindowsTranslations&) = delete;
    WindowsTranslations& operator=(const WindowsTranslations&) = delete;

    void Use(Language language);

  private:
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> own_;
};

// Runs `showTexts` whenever the language changes: a window gives its texts
// anew there (and lays itself out for them), in place, keeping what was typed.
void OnLanguageChange(QWidget* window, std::function<void()> showTexts);

// The language the windows show: the one last used, Russian before any.
Language ShownLanguage();

// The language chosen in the menu at an earlier start, kept in the settings
// in the user's configuration folder (~/.config/quandrel/quandrel.conf); none
// where nothing or nothing known is kept.
std::optional<Language> RememberedLanguage();
// Keeps the choice for the next start; false where the settings could not
// be written.
bool RememberLanguage(Language language);

}  // namespace quandrel
