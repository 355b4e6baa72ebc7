// The "Грунт" submenu of the main window: each standard ground chosen by its
// object name writes its EPS and Sigma texts, ideal ground ticks the box, and
// the fields' tool tips name the ground they hold.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "commands/ground_presets.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

class GroundMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // A fresh program for each row, so the fields start from their initial texts, which several
    // tests below compare with literals.
    void init() { program_ = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program_.reset(); }

    void choosingAGroundWritesItsTexts_data();
    void choosingAGroundWritesItsTexts();
    void idealGroundTicksTheBox();
    void theMenuMarksTheGroundTheFieldsHold();
    void everyMenuOffersTheGroundsAfterItsOwnItems();
    void toolTipsNameTheGroundTheFieldsHold();

  private:
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(program_->mainWindow, name); }
    QCheckBox* IdealBox() const {
        return Find<QCheckBox>(program_->mainWindow, "IdealGNDCheckBox");
    }
    QMenu* Grounds() const { return Find<QMenu>(program_->mainWindow, "GroundMenu"); }
    // Looks the item up by object name, so the wording and language of the menu do not matter. A
    // missing name ends the whole run with a message, as the callers use the result without
    // checking it.
    QAction* Item(const QString& name) const {
        auto* item = Grounds()->findChild<QAction*>(name);
        if (item == nullptr) qFatal("no menu item %s", qPrintable(name));
        return item;
    }

    std::unique_ptr<ProgramUnderTest> program_;
};

void GroundMenuTest::choosingAGroundWritesItsTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("eps");
    QTest::addColumn<QString>("sigma");
    QTest::addColumn<bool>("idealBefore");
    // The rows come from the program's own table, so a ground added there is tested without a
    // change here. They check that the texts reach the fields, not that the table's values are
    // right.
    for (const GroundPreset& preset : GroundPresets()) {
        QTest::newRow(preset.name)
            << QString::fromLatin1(preset.name) << preset.epsText << preset.sigmaText << false;
    }
    // Starts from a ticked box to show that choosing a ground unticks it. Its texts are literals,
    // so this row also pins the values of one ground.
    QTest::newRow("over ideal ground") << "wet-ground"
                                       << "30"
                                       << "0.01" << true;
}

void GroundMenuTest::choosingAGroundWritesItsTexts() {
    QFETCH(QString, name);
    QFETCH(QString, eps);
    QFETCH(QString, sigma);
    QFETCH(bool, idealBefore);
    // Comes before the angle is written, because choosing ideal ground puts 0 into ThetaField, as
    // the next test expects.
    IdealBox()->setChecked(idealBefore);
    Field("ThetaField")->setText(QStringLiteral("13"));
    Item(QStringLiteral("GroundPresetMenuItem_") + name)->trigger();
    QCOMPARE(Field("EPSField")->text(), eps);
    QCOMPARE(Field("SigmaField")->text(), sigma);
    QVERIFY(!IdealBox()->isChecked());
    // These fields must be usable again after ideal ground, under which EPSField, for one, is
    // disabled.
    for (const char* ground : {"FreqField", "EPSField", "SigmaField"}) {
        QVERIFY2(Field(ground)->isEnabled(), ground);
    }
    // The ground changes; the other fields keep what they hold.
    QCOMPARE(Field("ThetaField")->text(), QStringLiteral("13"));
    QCOMPARE(Field("LField")->text(), QStringLiteral("25E-2"));
    // A calculation without a message shows that the texts written are ones the program accepts as
    // numbers.
    QTest::mouseClick(Find<QPushButton>(program_->mainWindow, "Button1"), Qt::LeftButton);
    QVERIFY(program_->messages.isEmpty());
}

void GroundMenuTest::idealGroundTicksTheBox() {
    Item(QStringLiteral("IdealGroundMenuItem"))->trigger();
    QVERIFY(IdealBox()->isChecked());
    QCOMPARE(Field("ThetaField")->text(), QStringLiteral("0"));
    QVERIFY(!Field("EPSField")->isEnabled());
    // The soil's texts stay, for when the box is unticked again.
    QCOMPARE(Field("EPSField")->text(), QStringLiteral("13"));
    QCOMPARE(Field("SigmaField")->text(), QStringLiteral("5E-3"));
}

void GroundMenuTest::theMenuMarksTheGroundTheFieldsHold() {
    // Collects the names of the ticked items, so the comparisons below fail on a second mark as
    // well as on a wrong one.
    const auto checked = [this] {
        QStringList names;
        for (const QAction* item : Grounds()->actions()) {
            if (item->isChecked()) names.append(item->objectName());
        }
        return names;
    };
    // The marks are brought up to date when the menu is about to show. Emitting the signal by hand
    // does that without opening the menu, and it has to be repeated after each change of the
    // fields.
    emit Grounds()->aboutToShow();
    QCOMPARE(checked(), QStringList{"GroundPresetMenuItem_average-ground"});
    // The field gets 1E-2 where the ground's own text is 0.01, so the match must go by value and
    // not by spelling.
    TypeInto(Field("SigmaField"), QStringLiteral("1E-2"));
    TypeInto(Field("EPSField"), QStringLiteral("30"));
    emit Grounds()->aboutToShow();
    QCOMPARE(checked(), QStringList{"GroundPresetMenuItem_wet-ground"});
    // No standard ground has 31 together with this Sigma, so no item may stay marked from before.
    TypeInto(Field("EPSField"), QStringLiteral("31"));
    emit Grounds()->aboutToShow();
    QCOMPARE(checked(), QStringList());
    IdealBox()->setChecked(true);
    emit Grounds()->aboutToShow();
    QCOMPARE(checked(), QStringList{"IdealGroundMenuItem"});
}

// The plot's menu begins with the efficiency window's item; the plot's and the
// memo's menus end with the same shared items; the EPS and Sigma fields add
// the grounds to their own menus.
void GroundMenuTest::everyMenuOffersTheGroundsAfterItsOwnItems() {
    TForm1* form = program_->mainWindow;
    const QList<QAction*> plot = form->MainPopupMenu->actions();
    QCOMPARE(plot.first(), form->EfficiencyWindowCallMenuItem);
    // The submenu stands in its parent menu as its menuAction, and its index marks where the
    // shared items begin.
    const int shared = plot.indexOf(Grounds()->menuAction());
    // indexOf gives -1 for a missing item, which cannot pass this check, so the access to shared -
    // 1 below is not reached with a bad index.
    QVERIFY(shared > plot.indexOf(form->StudyWindowCallMenuItem));
    QVERIFY(plot.at(shared - 1)->isSeparator());

    // An open popup menu is a top-level window of its own, so it is looked for among those; one
    // that exists but is hidden does not count.
    const auto shownMenu = [](const QString& name) -> QMenu* {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible())
                return qobject_cast<QMenu*>(window);
        }
        return nullptr;
    };
    // Stands for a right-click. The menu has to open without blocking, as the test goes on to
    // inspect it once the signal returns.
    emit form->ResField->customContextMenuRequested(QPoint(5, 5));
    QMenu* memo = shownMenu(QStringLiteral("ResFieldPopupMenu"));
    QVERIFY(memo != nullptr);
    const QList<QAction*> memoItems = memo->actions();
    const int memoShared = memoItems.indexOf(Grounds()->menuAction());
    QVERIFY(memoShared > memoItems.indexOf(form->EfficiencyWindowCallMenuItem));
    // Compares pointers: both menus must hold the very same actions in the same order, not copies
    // with equal texts.
    QCOMPARE(memoItems.mid(memoShared), plot.mid(shared));
    memo->close();

    for (const char* field : {"EPSField", "SigmaField"}) {
        emit Field(field)->customContextMenuRequested(QPoint(3, 3));
        QMenu* menu = shownMenu(QString::fromLatin1(field) + QStringLiteral("PopupMenu"));
        QVERIFY2(menu != nullptr, field);
        // The grounds come last here, whereas in the plot's and memo's menus they may be followed
        // by further shared items.
        QCOMPARE(menu->actions().last(), Grounds()->menuAction());
        QVERIFY(menu->actions().size() > 3);  // the field's own items stay
        menu->close();
    }
}

void GroundMenuTest::toolTipsNameTheGroundTheFieldsHold() {
    const QString average = QStringLiteral("Грунт: Средняя земля");
    QVERIFY(Field("EPSField")->toolTip().contains(average));
    QVERIFY(Field("SigmaField")->toolTip().contains(average));
    QVERIFY(Field("SigmaField")->toolTip().contains(QStringLiteral("См/м")));
    // A ground is a pair of values, so changing EPS alone must take the name out of Sigma's tool
    // tip too.
    TypeInto(Field("EPSField"), QStringLiteral("14"));
    QVERIFY(!Field("EPSField")->toolTip().contains(QStringLiteral("Грунт:")));
    QVERIFY(!Field("SigmaField")->toolTip().contains(QStringLiteral("Грунт:")));
    // Writing through the menu has to refresh both tool tips just as typing does.
    Item(QStringLiteral("GroundPresetMenuItem_sea-water"))->trigger();
    QVERIFY(Field("EPSField")->toolTip().contains(QStringLiteral("Грунт: Морская вода")));
    QVERIFY(Field("SigmaField")->toolTip().contains(QStringLiteral("Грунт: Морская вода")));
}

QTEST_MAIN(GroundMenuTest)
#include "ground_menu_test.moc"
