// Qt's own texts (the edits' and the memo's context menus, the buttons of its
// dialogs) in Russian, as the windows are, whatever the system's locale:
// run under LANG=C.UTF-8, LC_ALL=en_US.UTF-8 and LC_ALL=ru_RU.UTF-8.

#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// The texts with Latin letters, before any shortcut (Ctrl+C) that follows a
// tab: an untranslated text shows its English letters.
QStringList LatinTexts(const QStringList& texts) {
    const QRegularExpression latinLetters(QStringLiteral("[A-Za-z]"));
    QStringList latin;
    for (const QString& text : texts) {
        if (text.section(QLatin1Char('\t'), 0, 0).contains(latinLetters)) latin.append(text);
    }
    return latin;
}

// The texts of Qt's own items of a menu: all but the separators and `own`.
QStringList StandardItems(const QMenu* menu, const QList<const QAction*>& own) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && !own.contains(action)) texts.append(action->text());
    }
    return texts;
}

}  // namespace

class StandardTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { program = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program.reset(); }

    void contextMenusAreRussian();
    void dialogButtonsAreRussian();

  private:
    std::unique_ptr<ProgramUnderTest> program;
};

// The memo's menu, Qt's standard items beside the program's own, and an
// edit's menu.
void StandardTextsTest::contextMenusAreRussian() {
    TForm1* mainWindow = program->mainWindow;
    emit Find<QPlainTextEdit>(mainWindow, "ResField")->customContextMenuRequested(QPoint(5, 5));
    const auto* memoMenu = Find<QMenu>(mainWindow, "ResFieldPopupMenu");
    const QStringList memoItems = StandardItems(memoMenu, {mainWindow->EfficiencyWindowCallMenuItem,
                                                           mainWindow->LanguageMenu->menuAction()});
    QVERIFY2(memoItems.size() >= 2, qPrintable(memoItems.join(", ")));
    QCOMPARE(LatinTexts(memoItems).join("|"), QString());

    const std::unique_ptr<QMenu> editMenu(
        Find<QLineEdit>(mainWindow, "LField")->createStandardContextMenu());
    const QStringList editItems = StandardItems(editMenu.get(), {});
    QVERIFY2(editItems.size() >= 5, qPrintable(editItems.join(", ")));
    QCOMPARE(LatinTexts(editItems).join("|"), QString());
}

// The standard buttons of Qt's dialogs, as any box the program shows would
// have them ("OK" is the same in both languages).
void StandardTextsTest::dialogButtonsAreRussian() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Close |
                               QDialogButtonBox::Yes | QDialogButtonBox::No);
    QStringList buttons;
    for (const QAbstractButton* button : box.buttons()) buttons.append(button->text());
    QCOMPARE(buttons.size(), 4);
    QCOMPARE(LatinTexts(buttons).join("|"), QString());
}

QTEST_MAIN(StandardTextsTest)
#include "standard_texts_test.moc"
