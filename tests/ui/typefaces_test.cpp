// The windows shown in other sans-serif faces than the one their layout is
// drawn for: every caption whole and clear of the controls, every control
// inside its window, the memo's longest line on one line, a seven-character
// frequency whole.

#include <memory>

#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/geometry.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

// Controls (at any depth) that reach outside their window's client area, or
// captioned controls whose caption needs more than their box.
QStringList OutsideOrCut(const QWidget* window) {
    QStringList faults;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow()) continue;
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!window->rect().contains(place)) faults.append(control->objectName() + " outside");
        if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
            control->sizeHint().width() > control->width()) {
            faults.append(control->objectName() + " cut");
        }
    }
    return faults;
}

// Other controls under the caption of a check box.
QStringList UnderCheckBox(const QCheckBox* box) {
    QStringList faults;
    const QRect caption(box->pos(), box->sizeHint());
    for (const QWidget* other :
         box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != box && !other->isWindow() && caption.intersects(other->geometry()))
            faults.append(other->objectName());
    }
    return faults;
}

int LinesOfFirstParagraph(const QPlainTextEdit* memo) {
    return memo->document()->firstBlock().layout()->lineCount();
}

}  // namespace

class TypefacesTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        program.reset();
        UseDesignFaceForTests(QString());
    }

    void captionsFitInAnySansFace_data();
    void captionsFitInAnySansFace();

  private:
    std::unique_ptr<ProgramUnderTest> program;
};

void TypefacesTest::captionsFitInAnySansFace_data() {
    QTest::addColumn<QString>("face");
    // The layout's own face, the plain face of the core DejaVu package, a
    // metric twin of a common Windows face, and two wide extremes.
    for (const char* face : {"DejaVu Sans Condensed", "DejaVu Sans", "Nimbus Sans",
                             "DejaVu Sans Mono", "DejaVu Serif"}) {
        QTest::newRow(face) << QString::fromLatin1(face);
    }
}

void TypefacesTest::captionsFitInAnySansFace() {
    QFETCH(QString, face);
    UseDesignFaceForTests(face);
    program = std::make_unique<ProgramUnderTest>();
    TForm1* mainWindow = program->mainWindow;
    // Qt names a face found under several foundries with the foundry added.
    if (!QFontInfo(mainWindow->font()).family().startsWith(face)) QSKIP("face not installed");

    QCOMPARE(CutOrCoveredCaptions(mainWindow).join(", "), QString());
    QCOMPARE(OutsideOrCut(mainWindow).join(", "), QString());
    // The room made is what the captions need, no more: at most a third wider
    // than the layout (577 x 236 pixels here).
    QVERIFY2(
        mainWindow->width() <= 577 * 4 / 3 && mainWindow->height() <= 236 * 4 / 3,
        qPrintable(QStringLiteral("%1 x %2").arg(mainWindow->width()).arg(mainWindow->height())));
    QCOMPARE(UnderCheckBox(mainWindow->IdealGNDCheckBox).join(", "), QString());
    QTest::mouseClick(mainWindow->Button1, Qt::LeftButton);
    QCOMPARE(LinesOfFirstParagraph(mainWindow->ResField), 1);
    QCOMPARE(mainWindow->ResField->document()->blockCount(), 2);
    QCOMPARE(mainWindow->ResField->document()->lastBlock().layout()->lineCount(), 1);

    ShowEfficiencyForm();
    QCOMPARE(CutOrCoveredCaptions(KPDCalcForm).join(", "), QString());
    QCOMPARE(CutOrCoveredCaptions(Find<QWidget>(KPDCalcForm, "GroupBox1")).join(", "), QString());
    QCOMPARE(OutsideOrCut(KPDCalcForm).join(", "), QString());
    KPDCalcForm->close();

    mainWindow->LFieldDblClick();
    QCOMPARE(CutOrCoveredCaptions(LabmdaFreqLengthForm).join(", "), QString());
    QCOMPARE(OutsideOrCut(LabmdaFreqLengthForm).join(", "), QString());
    // A frequency of seven characters typed in shows from its first one.
    QLineEdit* frequency = Find<QLineEdit>(LabmdaFreqLengthForm, "Freq1Field");
    frequency->setText("1");
    frequency->home(false);
    const int textStart = frequency->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    TypeInto(frequency, "14.0745");
    const int end = frequency->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    QCOMPARE(end - QFontMetrics(frequency->font()).horizontalAdvance("14.0745"), textStart);
    QVERIFY(program->messages.isEmpty());
}

QTEST_MAIN(TypefacesTest)
#include "typefaces_test.moc"
