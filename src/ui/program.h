#pragma once

#include <memory>
#include <optional>

#include "commands/language.h"

namespace quandrel {

class ClickFallThroughGuard;
class WindowsTranslations;
class TForm1;
class TKPDCalcForm;
class TLabmdaFreqLengthForm;
class TStudyForm;

// The running program: the application's title, icon, desktop name and the
// windows' language (the program's translation into it and Qt's own), and
// the three windows in their creation
// order (the main window first, then the converter and the efficiency window,
// both hidden; the study window when it is first opened). It owns the windows
// and destroys them in the reverse order; Form1, LabmdaFreqLengthForm,
// KPDCalcForm and StudyForm point at what it owns. Made
// after the QApplication and destroyed before it.
class Program {
  public:
    // The windows in the language QUANDREL_LANG names, else in the one last
    // chosen in the menu, else in Russian; never the system locale's.
    Program();
    // In `asked` where given (quandrel --lang), else as above.
    explicit Program(std::optional<Language> asked);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program while it runs; there is one at a time.
    static Program& Running();

    TForm1& MainWindow() const { return *mainWindow_; }
    // Shows the main window; the event loop is the caller's.
    void Show();

    // Each opening of a secondary window starts from a new one: the current
    // one destroyed, a new one created hidden.
    TLabmdaFreqLengthForm& NewConverter();
    TKPDCalcForm& NewEfficiencyWindow();
    // The study window is made at its first opening and then kept with its
    // settings and its last study; it is modeless, so never replaced.
    TStudyForm& StudyWindow();

    // Shows every window in `language` from now on, those open at once.
    void UseLanguage(Language language);

  private:
    std::unique_ptr<WindowsTranslations> translations_;
    std::unique_ptr<ClickFallThroughGuard> clickGuard_;
    std::unique_ptr<TForm1> mainWindow_;
    std::unique_ptr<TLabmdaFreqLengthForm> converter_;
    std::unique_ptr<TKPDCalcForm> efficiencyWindow_;
    std::unique_ptr<TStudyForm> studyWindow_;
};

}  // namespace quandrel
