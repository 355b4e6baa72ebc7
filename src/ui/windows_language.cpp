/*
 * Switches the windows' language while the program runs and keeps the choice in the settings. Use
 * swaps the installed translators and records the language in `shown`, which ShownLanguage reads;
 * the language change events that follow make the callbacks registered through OnLanguageChange
 * set their texts again. Use does not save the choice: RememberLanguage does that separately.
 */
#include "ui/windows_language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include "ui/settings.h"

namespace quandrel {

namespace {

Language shown = Language::Russian;

// A translation installed for the application, or nothing where its file is
// not there (Qt's own where the system lacks them).
std::unique_ptr<QTranslator> Install(const QString& file, const QString& directory = {}) {
    auto translator = std::make_unique<QTranslator>();
    // On a failed load the translator is destroyed here, never having been installed.
    if (!translator->load(file, directory)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

const QString LanguageKey = QStringLiteral("language");

// Qt posts QEvent::LanguageChange to every window once a translation is
// installed or removed; the window's texts follow it.
class ShowsTextsAnew : public QObject {
  public:
    ShowsTextsAnew(QWidget* window, std::function<void()> showTexts)
        : QObject(window), window_(window), showTexts_(std::move(showTexts)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::LanguageChange) showTexts_();
        // False lets the event go on to the window's own handling.
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> showTexts_;
};

}  // namespace

void OnLanguageChange(QWidget* window, std::function<void()> showTexts) {
    // The filter is a child of the window, which deletes it.
    window->installEventFilter(new ShowsTextsAnew(window, std::move(showTexts)));
}

WindowsTranslations::WindowsTranslations() = default;

WindowsTranslations::~WindowsTranslations() {
    Remove(own_);
    Remove(qt_);
    shown = Language::Russian;
}

void WindowsTranslations::Use(Language language) {
    Remove(own_);
    Remove(qt_);
    const QString code = QString::fromLatin1(LanguageCode(language));
    // Installed before the program's own translation, since Qt searches the latest installed
    // translator first.
    qt_ = Install(QStringLiteral("qtbase_") + code,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The source texts are Russian, so for Russian own_ stays null and tr returns them unchanged.
    if (language != Language::Russian)
        own_ = Install(QStringLiteral(":/translations/quandrel_%1.qm").arg(code));
    shown = language;
}

Language ShownLanguage() {
    return shown;
}

std::optional<Language> RememberedLanguage() {
    return LanguageNamed(ProgramSettings().value(LanguageKey).toString().toStdString());
}

bool RememberLanguage(Language language) {
    QSettings settings = ProgramSettings();
    settings.setValue(LanguageKey, QString::fromLatin1(LanguageCode(language)));
    // Writes the setting out now, so that status() below reports a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace quandrel
