#include "ui/program.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/click_guard.h"
#include "ui/study/study_window.h"

// The icon's resource lives in this static library; nothing else refers to
// it, so it is registered by hand. Outside any namespace, as Qt requires.
static void RegisterIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace quandrel {

namespace {

Program* running = nullptr;

// The program's own translation into `language`, where one is built in (a
// file of translations/ named in src/ui/CMakeLists.txt).
QString OwnTranslation(const QString& language) {
    return QStringLiteral(":/translations/quandrel_%1.qm").arg(language);
}

// The windows' language: the one QUANDREL_LANG names ("en", "pt_BR") where
// the program has a translation into it, else Russian, the language its texts
// are written in, whatever the system's locale. Only a language's name makes
// part of a file name.
QString WindowsLanguage() {
    const QString asked = qEnvironmentVariable("QUANDREL_LANG");
    const QRegularExpression languageName(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (languageName.match(asked).hasMatch() && QFile::exists(OwnTranslation(asked))) return asked;
    return QStringLiteral("ru");
}

// A translation installed for the program's run, or nothing where the file
// is not there.
std::unique_ptr<QTranslator> Install(const QString& file, const QString& directory = {}) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, directory)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

Program::Program() {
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
    // Qt's standard texts (the edits' context menus, the buttons of its
    // dialogs) in the windows' language too, where the system has them.
    const QString language = WindowsLanguage();
    qtTranslations_ = Install(QStringLiteral("qtbase_") + language,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (language != QStringLiteral("ru")) ownTranslations_ = Install(OwnTranslation(language));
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
    if (ownTranslations_) QCoreApplication::removeTranslator(ownTranslations_.get());
    if (qtTranslations_) QCoreApplication::removeTranslator(qtTranslations_.get());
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

}  // namespace quandrel
