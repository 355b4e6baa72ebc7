#pragma once

#include <memory>

class QTranslator;

namespace quandrel {

class ClickFallThroughGuard;
class TForm1;

// The running program: the application's title, icon, desktop name and the
// translations of Qt's own texts, and the three windows in their creation
// order (the main window first, then the converter and the efficiency window,
// both hidden). It owns the windows and destroys them in the reverse order;
// Form1, LabmdaFreqLengthForm and KPDCalcForm point at what it owns. Made
// after the QApplication and destroyed before it.
class Program {
  public:
    Program();
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& MainWindow() const { return *mainWindow_; }
    // Shows the main window; the event loop is the caller's.
    void Show();

  private:
    std::unique_ptr<QTranslator> qtTranslations_;
    std::unique_ptr<ClickFallThroughGuard> clickGuard_;
    std::unique_ptr<TForm1> mainWindow_;
};

}  // namespace quandrel
