// Design files in the main window: saved and opened again text for text,
// under either decimal separator; the caption that names the design and
// marks a change; the height written as typing would; every file that is
// not a design refused with its message and nothing changed; the last five
// designs; the menu items, their shortcuts and the file dialog.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "commands/design_file.h"
#include "commands/program_state.h"
#include "model/integration_steps.h"
#include "platform/decimal_separator.h"
#include "ui/plot_image.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// What opening a file may change, and what a refused file must leave.
struct WindowState {
    // One text for each entry of InputFields(), in that order, so two states compare field by
    // field and texts[0] is the text of LField.
    QStringList texts;
    bool ideal;
    double theta0, theta1;
    // The raw window title, with its "[*]" placeholder still in it. The mark doesn't show here,
    // which is why the modified flag is kept beside it.
    QString caption;
    bool modified;
    std::uint32_t steps;
    QString memo;
    QImage plot;

    // The doubles are compared exactly: a refused file must leave the sector untouched, so not
    // even a rounding difference is allowed.
    bool operator==(const WindowState& other) const {
        return texts == other.texts && ideal == other.ideal && theta0 == other.theta0 &&
               theta1 == other.theta1 && caption == other.caption && modified == other.modified &&
               steps == other.steps && memo == other.memo && plot == other.plot;
    }
};

// Replaces whatever the file held. The file is closed when the function returns, so the bytes are
// on disk before a test opens the path. A failure ends the whole run through qFatal, because a
// QVERIFY in a helper would return only from the helper.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

class DesignFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function and before each data row. The settings are emptied before the
    // program is built, so no recent design from an earlier test is there when the window starts.
    void init() {
        ProgramSettings();
        program_ = std::make_unique<ProgramUnderTest>();
    }
    // Runs after a failed test too. The program goes first, then the locale is put back, since
    // theSeparatorFollowsTheLocale leaves a comma locale behind in its second round.
    void cleanup() {
        program_.reset();
        qputenv("LC_ALL", "C.UTF-8");
    }

    void savedAndOpenedAgainTextForText();
    void theSeparatorFollowsTheLocale();
    void captionNamesTheDesignAndMarksAChange();
    void openingWritesTheHeightAsTypingWould();
    void aPartLeftOutKeepsItsText();
    void aFileThatIsNoDesignChangesNothing_data();
    void aFileThatIsNoDesignChangesNothing();
    void aFailedSaveKeepsTheDesign();
    void theLastFiveDesigns();
    void menuItemsAndShortcuts();
    void saveAsAsksForTheFile();
    void aDesignNamedAtStartIsOpened();

  private:
    // Asks the current program for its window each time. A pointer kept from before Restart()
    // would dangle.
    TForm1* Form() const { return program_->mainWindow; }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    void TypeTexts();
    WindowState State() const;
    // The old program is destroyed before the new one is built; assigning the new one directly
    // would have both alive for a moment. Settings and saved files stay, so this acts as closing
    // and starting the program again.
    void Restart() {
        program_.reset();
        program_ = std::make_unique<ProgramUnderTest>();
    }
    // The settings of this test alone, begun empty.
    static void ProgramSettings();

    // One folder for the whole run, shared by the tests, so files of earlier tests are still in
    // it. Each test uses file names of its own or writes its file anew.
    QTemporaryDir folder_;
    std::unique_ptr<ProgramUnderTest> program_;
};

void DesignFilesTest::ProgramSettings() {
    // Made at the first call and kept until the run ends. The same folder therefore serves every
    // test, and it is clear() below that makes each one begin empty.
    static QTemporaryDir settings;
    // Must come before any QSettings object is made: the path affects only objects created after
    // it, and an earlier one would use the real settings of the user.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quandrel"),
              QStringLiteral("quandrel"))
        .clear();
}

// A text in every field as a user types it, the box ticked (before the
// angle, which ticking it writes), a sector stored by the efficiency window.
void DesignFilesTest::TypeTexts() {
    const char separator = SystemDecimalSeparator();
    // Writes a number with the separator of the current locale: "12.5" stays as it is under a full
    // stop and becomes "12,5" under a comma.
    const auto typed = [separator](const char* text) {
        QString result = QString::fromLatin1(text);
        return result.replace(QLatin1Char('.'), QLatin1Char(separator));
    };
    TypeInto(Form()->LField, typed("0.4960512"));
    TypeInto(Form()->DField, typed("12.5"));
    TypeInto(Form()->Step0Field, QStringLiteral("-1E-1"));
    TypeInto(Form()->AccuracyField, QStringLiteral("1e-6"));
    TypeInto(Form()->FreqField, typed("14.0745"));
    // Neither "x" nor the empty text below is a number. They are here to show that a design keeps
    // what was typed and not the value read from it.
    TypeInto(Form()->EPSField, QStringLiteral("x"));
    TypeInto(Form()->SigmaField, QString());
    Form()->IdealGNDCheckBox->setChecked(true);
    TypeInto(Form()->ThetaField, QStringLiteral("7"));
    // Set directly in the shared variables, without showing the efficiency window.
    SectorTheta0 = 12.5;
    SectorTheta1 = 40.25;
}

WindowState DesignFilesTest::State() const {
    QStringList texts;
    for (const InputField& field : InputFields()) texts << Form()->Field(field.rule)->text();
    // The values follow the order of the members of WindowState. The plot is copied so that later
    // drawing can't alter the picture held in this state.
    return {texts,
            Form()->IdealGNDCheckBox->isChecked(),
            SectorTheta0,
            SectorTheta1,
            Form()->windowTitle(),
            Form()->isWindowModified(),
            IntegrationSteps,
            Form()->ResField->toPlainText(),
            Form()->GainPlotImage->Bitmap().copy()};
}

void DesignFilesTest::savedAndOpenedAgainTextForText() {
    TypeTexts();
    const WindowState typed = State();
    const QString path = Path(QStringLiteral("antenna.quandrel"));
    QVERIFY(Form()->SaveDesign(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The bytes must equal DesignText for the same texts and sector, called here with a full stop
    // as the separator.
    QCOMPARE(saved.readAll().toStdString(), DesignText(Form()->ReadTexts(), 12.5, 40.25, '.'));

    // A new program forgets the typed texts; the next check sees the starting "25E-2", so whatever
    // appears afterwards came from the file.
    Restart();
    QCOMPARE(State().texts[0], QStringLiteral("25E-2"));
    QVERIFY(Form()->OpenDesign(path));
    const WindowState opened = State();
    QCOMPARE(opened.texts, typed.texts);
    // The order is that of InputFields(), not of typing: ThetaField is third and Step0Field
    // seventh. The angle must still be "7" although ticking the box writes that field, so the box
    // can't be allowed to overwrite the opened angle.
    QCOMPARE(opened.texts,
             (QStringList{"0.4960512", "12.5", "7", "14.0745", "x", "", "-1E-1", "1e-6"}));
    QCOMPARE(opened.ideal, true);
    QCOMPARE(opened.theta0, 12.5);
    QCOMPARE(opened.theta1, 40.25);
    // Checked before the button is pressed: "x" and the empty text must open without a message.
    QVERIFY(program_->messages.isEmpty());
    // The efficiency window shows the sector opened.
    Form()->Button1Click();
    ShowEfficiencyForm();
    QCOMPARE(KPDCalcForm->Theta0Field->text(), QStringLiteral("12.5"));
    QCOMPARE(KPDCalcForm->Theta1Field->text(), QStringLiteral("40.25"));
}

// Saved under a comma locale, the file holds full stops and opens under a
// full-stop locale to the same values, and the other way round.
void DesignFilesTest::theSeparatorFollowsTheLocale() {
    for (const auto& [saving, opening] :
         {std::pair{"ru_RU.UTF-8", "C.UTF-8"}, std::pair{"C.UTF-8", "ru_RU.UTF-8"}}) {
        // The locale is set before the restart, so the new program starts under it. The same order
        // is kept below for opening.
        qputenv("LC_ALL", saving);
        Restart();
        TypeTexts();
        const MainWindowTexts typed = Form()->ReadTexts();
        // Read while the saving locale is in force; after the next qputenv the function gives the
        // other separator, and the typed texts still have to be checked with this one.
        const char typedWith = SystemDecimalSeparator();
        const QString path = Path(QStringLiteral("locale.quandrel"));
        QVERIFY(Form()->SaveDesign(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\"LField\": \"0.4960512\""));

        qputenv("LC_ALL", opening);
        Restart();
        QVERIFY(Form()->OpenDesign(path));
        const char openedWith = SystemDecimalSeparator();
        // With equal separators the comparisons below would prove nothing, so the test fails here
        // if the locale didn't take effect.
        QVERIFY(openedWith != typedWith);
        const QString separator{QLatin1Char(openedWith)};
        // The file's "0.4960512" must appear as "0,4960512" when opened under the comma locale.
        QCOMPARE(Form()->LField->text(), QStringLiteral("0") + separator + "4960512");
        QCOMPARE(Form()->FreqField->text(), QStringLiteral("14") + separator + "0745");
        const MainWindowTexts opened = Form()->ReadTexts();
        // Each text is put through its own rule twice, as typed and as opened, each time with the
        // separator it was written in. A text accepted before must be accepted now, and a refused
        // one refused for the same reason.
        for (const InputField& field : InputFields()) {
            const InputCheck there =
                ApplyInputRules(typed, {field.rule}, AngleWording::MainWindow, typedWith);
            const InputCheck here =
                ApplyInputRules(opened, {field.rule}, AngleWording::MainWindow, openedWith);
            QVERIFY2(there.failure == here.failure, field.objectName);
        }
        // Replaces "x", the empty text and the accuracy so that the calculation can run. The
        // numbers use exponents and no separator, so they read alike in both locales: "5E-3" is
        // 0.005.
        Form()->EPSField->setText(QStringLiteral("13"));
        Form()->SigmaField->setText(QStringLiteral("5E-3"));
        Form()->AccuracyField->setText(QStringLiteral("1E-5"));
        Form()->Button1Click();
        const QStringList lines = MemoLines(Form()->ResField);
        QVERIFY2(program_->messages.isEmpty(), qPrintable(program_->messages.join('|')));
        QVERIFY(lines.value(0).startsWith(QStringLiteral("Ga = ")));
    }
}

void DesignFilesTest::captionNamesTheDesignAndMarksAChange() {
    const QString programCaption = QStringLiteral("Quandrel (ver 1.2).");
    // As long as no design is named, a change gives neither a new caption nor a mark.
    TypeInto(Form()->LField, QStringLiteral("0.3"));
    QCOMPARE(Form()->windowTitle(), programCaption);
    QVERIFY(!Form()->isWindowModified());

    const QString path = Path(QStringLiteral("mark.quandrel"));
    QVERIFY(Form()->SaveDesign(path));
    // windowTitle() returns the text with Qt's "[*]" placeholder, while the window handle holds
    // the title as shown, where the placeholder becomes "*" or nothing.
    QCOMPARE(Form()->windowTitle(), QStringLiteral("mark.quandrel[*] — ") + programCaption);
    QCOMPARE(Form()->windowHandle()->title(), QStringLiteral("mark.quandrel — ") + programCaption);
    QVERIFY(!Form()->isWindowModified());

    TypeInto(Form()->LField, QStringLiteral("0.35"));
    QVERIFY(Form()->isWindowModified());
    QCOMPARE(Form()->windowHandle()->title(), QStringLiteral("mark.quandrel* — ") + programCaption);
    // The mark means a difference from the saved design, not that something was edited: typing the
    // saved "0.3" back takes it away.
    TypeInto(Form()->LField, QStringLiteral("0.3"));
    QVERIFY(!Form()->isWindowModified());
    Form()->IdealGNDCheckBox->click();
    QVERIFY(Form()->isWindowModified());
    Form()->IdealGNDCheckBox->click();
    // Ticking the box wrote the angle, so unticking it isn't relied on to restore the saved state;
    // the angle is typed back as well.
    TypeInto(Form()->ThetaField, QStringLiteral("13"));
    QVERIFY(!Form()->isWindowModified());

    // A sector the efficiency window stores makes the window differ too.
    Form()->Button1Click();
    ShowEfficiencyForm();
    TypeInto(KPDCalcForm->Theta1Field, QStringLiteral("30"));
    KPDCalcForm->KPDCalcButtonClick();
    // A hidden window shows that the sector was accepted.
    QVERIFY(!KPDCalcForm->isVisible());
    QVERIFY(Form()->isWindowModified());
    // Saving again takes the mark away; opening shows the design unmarked.
    QVERIFY(Form()->SaveDesign(path));
    QVERIFY(!Form()->isWindowModified());
    TypeInto(Form()->DField, QStringLiteral("2"));
    QVERIFY(Form()->OpenDesign(path));
    QVERIFY(!Form()->isWindowModified());
    // The "2" typed after the save is dropped for the "3E-1" in the file.
    QCOMPARE(Form()->DField->text(), QStringLiteral("3E-1"));
}

// The height is written as typing it would be: the step count is raised by a
// tall design, and never lowered by a low one.
void DesignFilesTest::openingWritesTheHeightAsTypingWould() {
    const QString tall = Path(QStringLiteral("tall.quandrel"));
    const QString low = Path(QStringLiteral("low.quandrel"));
    WriteFile(tall, R"({"format": "quandrel-design", "version": 1, "fields": {"DField": "25"}})");
    WriteFile(low, R"({"format": "quandrel-design", "version": 1, "fields": {"DField": "1"}})");
    // The count is shared by the whole program, so the test first makes sure it starts at 180.
    // Height 25 must then raise it to 1440, and height 1 must leave it at 1440.
    QCOMPARE(IntegrationSteps, 180u);
    QVERIFY(Form()->OpenDesign(tall));
    QCOMPARE(IntegrationSteps, 1440u);
    QVERIFY(Form()->OpenDesign(low));
    QCOMPARE(IntegrationSteps, 1440u);
    QCOMPARE(Form()->DField->text(), QStringLiteral("1"));
}

void DesignFilesTest::aPartLeftOutKeepsItsText() {
    TypeInto(Form()->LField, QStringLiteral("0.6"));
    Form()->IdealGNDCheckBox->setChecked(true);
    SectorTheta1 = 33;
    const QString path = Path(QStringLiteral("part.quandrel"));
    // The keys may come in any order, and unknown ones are passed over: "notes" at the top, and
    // "Extra" among the fields even though its value is a number. A known field with a number is
    // refused, as the table of refused files below shows.
    WriteFile(path, R"({"version": 1, "format": "quandrel-design", "notes": "mine",
                        "fields": {"SigmaField": "0.01", "Extra": 1}})");
    QVERIFY(Form()->OpenDesign(path));
    QCOMPARE(Form()->LField->text(), QStringLiteral("0.6"));
    QCOMPARE(Form()->SigmaField->text(), QStringLiteral("0.01"));
    // The file has neither "ideal" nor "sector", so the tick and the 33 must stay.
    QVERIFY(Form()->IdealGNDCheckBox->isChecked());
    QCOMPARE(SectorTheta1, 33.0);
}

void DesignFilesTest::aFileThatIsNoDesignChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // null: the name is written as it is
    QTest::addColumn<QString>("message");   // %1 the file
    // Ends after a comma, so a row adds its own members and the closing brace.
    const QByteArray head = R"({"format": "quandrel-design", "version": 1, )";
    QTest::newRow("not json") << "a.quandrel" << QByteArray("LField = 0.25")
                              << "Файл %1 — не проект Quandrel: в нем не JSON.";
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first one.
    QTest::newRow("binary junk") << "b.quandrel" << QByteArray("\x89PNG\r\n\x1a\n\0\0\xff", 11)
                                 << "Файл %1 — не проект Quandrel: в нем не JSON.";
    QTest::newRow("another format")
        << "c.quandrel" << QByteArray(R"({"format": "nec-deck", "version": 1})")
        << "Файл %1 — не проект Quandrel: в нем нет формата quandrel-design.";
    QTest::newRow("a later version")
        << "d.quandrel" << QByteArray(R"({"format": "quandrel-design", "version": 2})")
        << "Проект %1 записан в формате версии 2, более новой, чем может прочесть эта версия "
           "Quandrel.";
    // LField is good and comes before the bad DField. A reader that wrote fields as it went would
    // leave "0.5" in the window, and the state comparison would catch it. The next two rows use
    // the same trap.
    QTest::newRow("a field that is not text")
        << "e.quandrel" << head + R"("fields": {"LField": "0.5", "DField": 25}})"
        << "Файл %1 не открыт: поле DField в нем — не текст.";
    QTest::newRow("ideal that is not a box")
        << "f.quandrel" << head + R"("fields": {"LField": "0.5"}, "ideal": 1})"
        << "Файл %1 не открыт: ideal в нем — не true и не false.";
    QTest::newRow("a sector backwards")
        << "g.quandrel" << head + R"("fields": {"LField": "0.5"}, "sector": ["30", "10"]})"
        << "Файл %1 не открыт: sector в нем — не сектор углов (два текста, от 0 до 90 "
           "градусов, начальный меньше конечного).";
    // The padding alone is as long as the limit, so the head and the tail push the file over it.
    // The text is otherwise valid JSON with one unknown key, so size is the only ground for
    // refusal.
    QTest::newRow("more than 1 MiB")
        << "h.quandrel" << head + R"("x": ")" + QByteArray(DesignFileLimit, ' ') + "\"}"
        << "Файл %1 больше 1 МиБ: это не проект Quandrel.";
    // A null array, so no file is written and the path leads nowhere.
    QTest::newRow("missing") << "missing.quandrel" << QByteArray()
                             << "Не удалось прочитать файл %1.";
    QTest::newRow("a folder") << "folder" << QByteArray() << "%1 — это папка, а не файл проекта.";
    // Reading this device never reaches an end, so it has to be refused for its kind and not after
    // reading it.
    QTest::newRow("a device") << "/dev/zero" << QByteArray()
                              << "%1 — не обычный файл, в нем не может быть проекта.";
}

// The window as it was: fields, box, sector, caption, mark, step count, plot
// and result lines; the message names the file and what is wrong.
void DesignFilesTest::aFileThatIsNoDesignChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // An absolute name such as /dev/zero is used as it stands; the others go into the test folder.
    const QString path = name.startsWith(QLatin1Char('/')) ? name : Path(name);
    // isNull and not isEmpty: only a row without bytes skips writing, while an empty but non-null
    // array would still make an empty file.
    if (!bytes.isNull()) WriteFile(path, bytes);
    if (name == QStringLiteral("folder")) QVERIFY(QDir(folder_.path()).mkpath(name));
    // Calculates first, and then names a design and changes it, so that the result lines, the
    // caption and the mark all hold something a refused file could spoil.
    Form()->Button1Click();
    QVERIFY(Form()->SaveDesign(Path(QStringLiteral("before.quandrel"))));
    TypeInto(Form()->LField, QStringLiteral("0.3"));
    const WindowState before = State();
    QVERIFY(before.modified);
    QVERIFY(!Form()->OpenDesign(path));
    // Exactly one message is expected, with the full path in place of %1.
    QCOMPARE(program_->messages, QStringList{message.arg(path)});
    QVERIFY(State() == before);
}

void DesignFilesTest::aFailedSaveKeepsTheDesign() {
    const QString path = Path(QStringLiteral("kept.quandrel"));
    QVERIFY(Form()->SaveDesign(path));
    // The folder in this path doesn't exist, so the file can't be created.
    const QString unwritable = Path(QStringLiteral("no-such-folder/x.quandrel"));
    QVERIFY(!Form()->SaveDesign(unwritable));
    QCOMPARE(program_->messages,
             QStringList{QStringLiteral("Не удалось записать файл %1.").arg(unwritable)});
    // The caption must go on naming the last file that was saved, not the one that failed.
    QVERIFY(Form()->windowTitle().startsWith(QStringLiteral("kept.quandrel[*]")));
}

// The last five designs opened or saved, the latest first, kept for the next
// start; choosing one opens it.
void DesignFilesTest::theLastFiveDesigns() {
    QMenu* recent = Find<QMenu>(Form(), "RecentDesignsMenu");
    // With the settings emptied there are no recent designs, and the menu is greyed out.
    QVERIFY(!recent->menuAction()->isEnabled());
    QStringList saved;
    // Six saves, one more than the list holds. Each design gets its own LField, "0.1" to "0.6",
    // which later tells which one was opened.
    for (int i = 1; i <= 6; ++i) {
        const QString path = Path(QStringLiteral("design%1.quandrel").arg(i));
        TypeInto(Form()->LField, QStringLiteral("0.%1").arg(i));
        QVERIFY(Form()->SaveDesign(path));
        // Latest first: saved[0] is design6 and saved[5] is design1.
        saved.prepend(path);
    }
    QVERIFY(Form()->OpenDesign(saved[3]));  // design3 comes first again
    // The settings outlive the restart, so the list must come back from them. The menu belongs to
    // the new window and has to be looked up again.
    Restart();
    recent = Find<QMenu>(Form(), "RecentDesignsMenu");
    // Sent by hand, as the menu does just before it opens, so the items are read in the state a
    // user would see.
    emit recent->aboutToShow();
    QStringList shown;
    for (const QAction* item : recent->actions()) shown << item->text();
    // After the saves the list is 6, 5, 4, 3, 2, with design1 dropped. Opening design3 moves it to
    // the front without a second entry: 3, 6, 5, 4, 2.
    const QStringList expected = {saved[3], saved[0], saved[1], saved[2], saved[4]};
    QCOMPARE(shown.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // The number is filled in before the path, so a percent sign in the path can't be taken
        // for a place marker.
        QCOMPARE(shown[i], QStringLiteral("&%1 %2").arg(i + 1).arg(expected[i]));
    }
    // The item names count from 1, so this is the third entry, design5, whose LField is "0.5".
    Find<QAction>(recent, "RecentDesignMenuItem3")->trigger();
    QCOMPARE(Form()->LField->text(), QStringLiteral("0.5"));
    // "design5.quandrel" has 16 characters, and the 17th is the bracket that opens the
    // placeholder.
    QCOMPARE(Form()->windowTitle().left(17), QStringLiteral("design5.quandrel["));
}

// The design items come after the grounds in the plot's and the memo's
// menus, before the languages, with their shortcuts working in the window.
void DesignFilesTest::menuItemsAndShortcuts() {
    const struct {
        const char* name;
        QKeySequence shortcut;
        const char* text;
    } items[] = {
        {"OpenDesignMenuItem", QKeySequence(Qt::CTRL | Qt::Key_O), "Открыть…"},
        {"SaveDesignMenuItem", QKeySequence(Qt::CTRL | Qt::Key_S), "Сохранить"},
        {"SaveDesignAsMenuItem", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Сохранить как…"},
    };
    const QList<QAction*> plot = Form()->MainPopupMenu->actions();
    // The positions below are counted from the grounds menu. One entry lies between it and the
    // design items, so they stand at 2, 3 and 4 after it and the recent designs at 5.
    const int grounds = plot.indexOf(Find<QMenu>(Form(), "GroundMenu")->menuAction());
    for (int i = 0; i < 3; ++i) {
        QAction* item = Find<QAction>(Form(), items[i].name);
        QCOMPARE(item->shortcut(), items[i].shortcut);
        QCOMPARE(item->text(), QString::fromUtf8(items[i].text));
        QCOMPARE(plot.indexOf(item), grounds + 2 + i);
        // The item must belong to the window as well as to the menu, so that its shortcut works
        // while the menu is closed.
        QVERIFY(Form()->actions().contains(item));
    }
    QCOMPARE(plot.at(grounds + 5), Find<QMenu>(Form(), "RecentDesignsMenu")->menuAction());
    QCOMPARE(plot.last(), Form()->LanguageMenu->menuAction());

    // Ctrl+S saves into the design's file.
    const QString path = Path(QStringLiteral("keys.quandrel"));
    QVERIFY(Form()->SaveDesign(path));
    TypeInto(Form()->LField, QStringLiteral("0.45"));
    QVERIFY(Form()->isWindowModified());
    Form()->LField->setFocus();
    // The key goes to the field being edited, so the shortcut must work while the user is typing
    // there.
    QTest::keyClick(Form()->LField, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Form()->isWindowModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"LField\": \"0.45\""));
}

// Before a design is named, "Сохранить" asks for the file; a name typed
// without a suffix gets ".quandrel".
void DesignFilesTest::saveAsAsksForTheFile() {
    // Set up before the item is triggered, and kept afterwards because it records what the dialog
    // was asked.
    const FileDialogAnswer answer(Path(QStringLiteral("chosen")));
    Find<QAction>(Form(), "SaveDesignMenuItem")->trigger();
    QVERIFY(answer.answered);
    QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
    // The answer was "chosen", so the suffix must have been added before the file was written.
    QVERIFY(QFile::exists(Path(QStringLiteral("chosen.quandrel"))));
    QVERIFY(Form()->windowTitle().startsWith(QStringLiteral("chosen.quandrel[*]")));
}

// `quandrel FILE` opens the design once the window is up.
void DesignFilesTest::aDesignNamedAtStartIsOpened() {
    const QString path = Path(QStringLiteral("start.quandrel"));
    WriteFile(path, R"({"format": "quandrel-design", "version": 1, "fields": {"LField": "0.7"}})");
    program_->program->OpenDesignOnceShown(path);
    // The call returns before the design is opened, so the field still has its starting text. The
    // next line runs the event loop until the text changes or the wait times out.
    QCOMPARE(Form()->LField->text(), QStringLiteral("25E-2"));
    QTRY_COMPARE(Form()->LField->text(), QStringLiteral("0.7"));
    QVERIFY(Form()->windowTitle().startsWith(QStringLiteral("start.quandrel[*]")));
}

// Creates the application and runs the private slots in the order they are declared; init, cleanup
// and the _data function are called around them and don't count as tests.
QTEST_MAIN(DesignFilesTest)
#include "design_files_test.moc"
