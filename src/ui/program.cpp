#include "ui/program.h"

#include <QApplication>
#include <QIcon>

#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/click_guard.h"
#include "ui/study/study_window.h"
#include "ui/windows_language.h"

// The icon's resource lives in this static library; nothing else refers to
// it, so it is registered by hand. Outside any namespace, as Qt requires.
static void RegisterIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace quandrel {

namespace {

Program* running = nullptr;

}  // namespace

Program::Program() : Program(RequestedLanguage(std::nullopt).language) {}

Program::Program(std::optional<Language> asked) {
    running = this;
    // The title captions every message box. Only the name is set: the display
    // name falls back to it, and a display name of its own would be appended
    // to the main window's caption by the window system integration.
    QApplication::setApplicationName(QStringLiteral("Quandrel"));
    QApplication::setApplicationVersion(QStringLiteral(QUANDREL_VERSION));
    // Task bars and window managers match the windows with the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quandrel.Quandrel"));
    RegisterIcons();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quandrel.svg")));
    translations_ = std::make_unique<WindowsTranslations>();
    translations_->Use(asked.value_or(RememberedLanguage().value_or(Language::Russian)));
    clickGuard_ = std::make_unique<ClickFallThroughGuard>();

    mainWindow_ = std::make_unique<TForm1>();
    converter_ = std::make_unique<TLabmdaFreqLengthForm>();
    efficiencyWindow_ = std::make_unique<TKPDCalcForm>();
}

Program::~Program() {
    studyWindow_.reset();
    efficiencyWindow_.reset();
    converter_.reset();
    mainWindow_.reset();
    running = nullptr;
    translations_.reset();
}

Program& Program::Running() {
    return *running;
}

void Program::Show() {
    mainWindow_->show();
}

TLabmdaFreqLengthForm& Program::NewConverter() {
    converter_.reset();
    converter_ = std::make_unique<TLabmdaFreqLengthForm>();
    return *converter_;
}

TKPDCalcForm& Program::NewEfficiencyWindow() {
    efficiencyWindow_.reset();
    efficiencyWindow_ = std::make_unique<TKPDCalcForm>();
    return *efficiencyWindow_;
}

TStudyForm& Program::StudyWindow() {
    if (!studyWindow_) studyWindow_ = std::make_unique<TStudyForm>();
    return *studyWindow_;
}

void Program::UseLanguage(Language language) {
    translations_->Use(language);
}

}  // namespace quandrel
