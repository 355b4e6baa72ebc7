// The plot's pattern as a picture and as data, and a kept pattern drawn
// beside the current one: the on-screen plot as it always is, the exported
// picture's sizes and contents, the CSV quandrel-cli writes, the comparison
// on one scale and the plot exactly as before once the kept one is gone.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <sstream>

#include "../plot/image_probe.h"
#include "cli/cli_program.h"
#include "platform/canvas.h"
#include "plot/Unit2.h"
#include "ui/pattern_picture.h"
#include "ui/plot_image.h"
#include "ui/shown_patterns.h"
#include "window_test_support.h"

using namespace quandrel;
using namespace quandrel::testing;

namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Orange = qRgb(230, 97, 0);

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QImage PngImage(const QByteArray& bytes) {
    QImage image;
    image.loadFromData(bytes, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

// The farthest pixel of `colour` from the plot's centre (cx, H), as a share of
// the outer edge's radius in that direction.
double FarthestShare(const QImage& plot, QRgb colour) {
    const double cx = plot.width() / 2;
    const double h = plot.height();
    double farthest = 0;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            if (plot.pixel(x, y) != colour) continue;
            farthest = std::max(farthest, std::hypot((x - cx) / cx, (h - y) / h));
        }
    }
    return farthest;
}

// Whether the two plots have the same pixels within the outer edge, where the
// picture draws nothing over the plot (its labels stand outside the edge).
bool SameWithinTheEdge(const QImage& picture, const QImage& plot) {
    if (picture.size() != plot.size()) return false;
    const double cx = plot.width() / 2;
    const double h = plot.height();
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x) {
            const double share = std::hypot((x - cx) / cx, (h - y) / h);
            if (share < 1 && picture.pixel(x, y) != plot.pixel(x, y)) return false;
        }
    }
    return true;
}

// The texts of an SVG, each line of a wrapped caption run into the next, and
// without the blanks between the pieces the generator writes.
QString SvgTexts(const QByteArray& svg) {
    QString texts;
    const QRegularExpression text(QStringLiteral(">([^<]*)</text>"));
    for (const QRegularExpressionMatch& match : text.globalMatch(QString::fromUtf8(svg)))
        texts += match.captured(1);
    return texts.remove(QLatin1Char(' '));
}

bool Holds(const QString& texts, const char* text) {
    return texts.contains(QString::fromUtf8(text).remove(QLatin1Char(' ')));
}

}  // namespace

class ShownPatternsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { program_ = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program_.reset(); }

    void menuItemsFollowTheDesignItems();
    void exportingLeavesTheScreenAsItIs();
    void pictureSizesAreMultiplesOfThePlots();
    void pictureAddsAnglesRingLevelsAndCaption();
    void csvIsTheOneQuandrelCliWrites();
    void copyPutsThePictureOnTheClipboard();
    void keptPatternUnderTheSamePatternLeavesThePlotExact();
    void comparisonOnOneScaleAndBackToThePlotAsBefore();
    void pictureOfAComparisonHasALegend();
    void saveAsAsksForTheFileAndItsKind();

  private:
    TForm1* Form() const { return program_->mainWindow; }
    ShownPatterns* Patterns() const { return Find<ShownPatterns>(Form(), "ShownPatterns"); }
    PlotImage* Plot() const { return Form()->GainPlotImage; }
    QAction* Item(const char* name) const { return Find<QAction>(Form(), name); }
    QImage Calculated(const QString& length, bool ideal);

    QTemporaryDir folder_;
    std::unique_ptr<ProgramUnderTest> program_;
};

// After "Вычислить" with the given length and ground: the plot's bitmap.
QImage ShownPatternsTest::Calculated(const QString& length, bool ideal) {
    Form()->IdealGNDCheckBox->setChecked(ideal);
    Form()->ThetaField->setText(QStringLiteral("13"));
    Form()->LField->setText(length);
    Form()->Button1Click();
    if (!program_->messages.isEmpty()) qFatal("%s", qPrintable(program_->messages.join('|')));
    return Plot()->Bitmap().copy();
}

void ShownPatternsTest::menuItemsFollowTheDesignItems() {
    const QList<QAction*> plot = Form()->MainPopupMenu->actions();
    const int recent = plot.indexOf(Find<QMenu>(Form(), "RecentDesignsMenu")->menuAction());
    const char* const names[] = {"SavePatternMenuItem", "CopyPatternMenuItem",
                                 "KeepPatternMenuItem", "DropKeptPatternMenuItem"};
    const char* const texts[] = {"Сохранить диаграмму…", "Копировать диаграмму",
                                 "Запомнить диаграмму", "Убрать запомненную"};
    QVERIFY(plot.at(recent + 1)->isSeparator());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(plot.at(recent + 2 + i), Item(names[i]));
        QCOMPARE(Item(names[i])->text(), QString::fromUtf8(texts[i]));
        QVERIFY2(!Item(names[i])->isEnabled(), names[i]);  // no pattern yet
    }
    QVERIFY(plot.at(recent + 6)->isSeparator());
    QCOMPARE(plot.last(), Form()->LanguageMenu->menuAction());
    Calculated(QStringLiteral("25E-2"), false);
    for (const char* name : {"SavePatternMenuItem", "CopyPatternMenuItem", "KeepPatternMenuItem"})
        QVERIFY2(Item(name)->isEnabled(), name);
    QVERIFY(!Item("DropKeptPatternMenuItem")->isEnabled());
}

// The screen shows the pattern exactly as the plot draws it, before and after
// every export.
void ShownPatternsTest::exportingLeavesTheScreenAsItIs() {
    const QImage shown = Calculated(QStringLiteral("25E-2"), false);
    QImage expected(Plot()->size(), QImage::Format_RGB32);
    Canvas canvas(expected, Plot()->palette().color(QPalette::Button));
    double level = 0;
    PatternTable table{};
    BuildPatternTable(false, 2 * M_PI * 0.25, 2 * M_PI * 0.3, 13, 5e-3, 14, table, level);
    PlotPattern(canvas, table);
    QVERIFY(shown == expected);
    QVERIFY(Patterns()->Save(folder_.filePath(QStringLiteral("p.png")), PatternFile::Png4));
    QVERIFY(Patterns()->Save(folder_.filePath(QStringLiteral("p.svg")), PatternFile::Svg));
    Item("CopyPatternMenuItem")->trigger();
    QVERIFY(Plot()->Bitmap() == shown);
    QVERIFY(Plot()->Rendered(1) == shown);
}

// 1, 2 and 4 times the picture's size, the plot in it as the screen draws it
// at that many device pixels to a pixel.
void ShownPatternsTest::pictureSizesAreMultiplesOfThePlots() {
    Calculated(QStringLiteral("25E-2"), false);
    const QSize size = Patterns()->Picture().Size();
    QCOMPARE(size.width(), Plot()->width() + 80);
    QVERIFY(size.height() > Plot()->height() + 40);
    const struct {
        PatternFile file;
        int scale;
    } cases[] = {{PatternFile::Png1, 1}, {PatternFile::Png2, 2}, {PatternFile::Png4, 4}};
    for (const auto& row : cases) {
        const QString path = folder_.filePath(QStringLiteral("s%1.png").arg(row.scale));
        QVERIFY(Patterns()->Save(path, row.file));
        const QImage picture = PngImage(FileBytes(path));
        QCOMPARE(picture.size(), size * row.scale);
        const QRect plot(QPoint(40, 18) * row.scale, Plot()->size() * row.scale);
        QVERIFY2(SameWithinTheEdge(picture.copy(plot), Plot()->Rendered(row.scale)),
                 qPrintable(path));
    }
}

// What the screen leaves out: the elevation angles, each drawn ring's level
// in dBi, the inputs and the gain line; the SVG holds them as text.
void ShownPatternsTest::pictureAddsAnglesRingLevelsAndCaption() {
    Calculated(QStringLiteral("25E-2"), false);
    const QByteArray svg = Patterns()->Picture().Svg(QStringLiteral("plot"));
    for (const char* text :
         {">0°<", ">30°<", ">60°<", ">90°<", ">120°<", ">150°<", ">180°<", ">0.8<", ">-2.2<",
          ">-5.2<", ">-17.2<", ">-23.2<", ">-26.2<", ">dBi<"}) {
        QVERIFY2(svg.contains(text), text);
    }
    const QString texts = SvgTexts(svg);
    for (const char* text : {"Длина 0.25 L, высота 0.3 L, угол 13°, частота 14 МГц",
                             "земля: Средняя земля (EPS 13, Sigma 0.005 См/м)",
                             "Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;"}) {
        QVERIFY2(Holds(texts, text), text);
    }
    QVERIFY(!svg.contains(">-20.2<"));  // ring 7 is not drawn
    Form()->IdealGNDCheckBox->setChecked(true);
    Form()->ThetaField->setText(QStringLiteral("13"));
    Form()->Button2Click();
    const QString ideal = SvgTexts(Patterns()->Picture().Svg(QStringLiteral("plot")));
    QVERIFY(Holds(ideal, "Длина 0.2047552 L, высота 0.3 L, угол 13°, частота 14 МГц"));
    QVERIFY(Holds(ideal, "идеальная земля"));
    QVERIFY(Holds(ideal, "Lopt = 0.2047552 lambda;   Ga = 6.4111847 dBi"));
}

// The data is the CSV `quandrel-cli pattern` writes for the same inputs, byte
// for byte.
void ShownPatternsTest::csvIsTheOneQuandrelCliWrites() {
    Form()->DField->setText(QStringLiteral("12"));
    Form()->EPSField->setText(QStringLiteral("70"));
    Form()->SigmaField->setText(QStringLiteral("5"));
    Calculated(QStringLiteral("0.62"), false);
    const QString path = folder_.filePath(QStringLiteral("pattern.csv"));
    QVERIFY(Patterns()->Save(path, PatternFile::Csv));
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(RunCliProgram(
                 {"pattern", "--length", "0.62", "--height", "12", "--eps", "70", "--sigma", "5"},
                 '.', out, err),
             0);
    QCOMPARE(FileBytes(path).toStdString(), out.str());
}

void ShownPatternsTest::copyPutsThePictureOnTheClipboard() {
    Calculated(QStringLiteral("25E-2"), false);
    Item("CopyPatternMenuItem")->trigger();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), Patterns()->Picture().Size() * 2);
    QVERIFY(copied == Patterns()->Picture().Image(2));
}

// A kept pattern lies under the current one: with the same inputs it is
// covered wholly, and the plot is the plot without it to the pixel.
void ShownPatternsTest::keptPatternUnderTheSamePatternLeavesThePlotExact() {
    const QImage alone = Calculated(QStringLiteral("25E-2"), false);
    Item("KeepPatternMenuItem")->trigger();
    QVERIFY(Item("DropKeptPatternMenuItem")->isEnabled());
    QVERIFY(Plot()->Bitmap() == alone);
    QVERIFY(Calculated(QStringLiteral("25E-2"), false) == alone);
}

// Over ideal ground kept (8.05 dBi) the current pattern over real ground
// (0.78 dBi) stands on the kept one's scale, its peak 7.27 dB inside the
// edge; the result lines stay the current pattern's, the tool tip names
// both; taking the kept one away brings the plot back as it is alone.
void ShownPatternsTest::comparisonOnOneScaleAndBackToThePlotAsBefore() {
    const QImage alone = Calculated(QStringLiteral("25E-2"), false);
    const QImage kept = Calculated(QStringLiteral("25E-2"), true);
    Item("KeepPatternMenuItem")->trigger();
    const QImage compared = Calculated(QStringLiteral("25E-2"), false);
    QVERIFY(compared != alone);
    QCOMPARE(MemoLines(Form()->ResField),
             (QStringList{"Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;",
                          "Outer arc level: 0.78 dBi. DblClick here for efficiency."}));
    const double share = (0.7778935 - 8.0506 + 30) / 30;
    QVERIFY(std::abs(FarthestShare(compared, Blue) - share) < 0.02);
    QVERIFY(std::abs(FarthestShare(compared, Orange) - 1) < 0.02);
    QVERIFY(std::abs(FarthestShare(alone, Blue) - 1) < 0.02);
    QCOMPARE(Plot()->toolTip(),
             QStringLiteral("Синяя линия: текущая диаграмма, внешняя дуга 0.78 dBi\n"
                            "Оранжевая линия: запомненная диаграмма, внешняя дуга 8.05 dBi\n"
                            "Край диаграммы: 8.05 dBi"));

    // The larger level is the current one's: it keeps its own scale.
    Form()->IdealGNDCheckBox->setChecked(true);
    Form()->ThetaField->setText(QStringLiteral("13"));
    Item("KeepPatternMenuItem")->trigger();
    Calculated(QStringLiteral("25E-2"), false);
    Item("KeepPatternMenuItem")->trigger();
    QVERIFY(Calculated(QStringLiteral("25E-2"), true) != kept);
    QVERIFY(std::abs(FarthestShare(Plot()->Bitmap(), Blue) - 1) < 0.02);

    Item("DropKeptPatternMenuItem")->trigger();
    QVERIFY(Plot()->Bitmap() == kept);
    QCOMPARE(Plot()->toolTip(), QString());
    QVERIFY(!Item("DropKeptPatternMenuItem")->isEnabled());
    QVERIFY(Calculated(QStringLiteral("25E-2"), false) == alone);
}

void ShownPatternsTest::pictureOfAComparisonHasALegend() {
    Calculated(QStringLiteral("25E-2"), true);
    Item("KeepPatternMenuItem")->trigger();
    Calculated(QStringLiteral("25E-2"), false);
    const PatternPicture picture = Patterns()->Picture();
    const QString texts = SvgTexts(picture.Svg(QStringLiteral("plot")));
    for (const char* text : {"текущая (внешняя дуга 0.78 dBi)Длина 0.25 L",
                             "запомненная (внешняя дуга 8.05 dBi)Длина 0.25 L", "идеальная земля",
                             "Средняя земля", "Ga = 0.6239991 dBi;   Zre = 18.7984556 Ohm;",
                             "Ga = 6.3953614 dBi;   Zre = 18.7984556 Ohm;", "8.1", "5.1"}) {
        QVERIFY2(Holds(texts, text), text);
    }
    const QImage image = picture.Image(1);
    const QRect caption(0, 18 + Plot()->height() + 15, image.width(),
                        image.height() - 18 - Plot()->height() - 15);
    QVERIFY(CountPixels(image, caption, Orange) > 0);
}

// The kind of file follows the filter chosen, and a name's own suffix.
void ShownPatternsTest::saveAsAsksForTheFileAndItsKind() {
    Calculated(QStringLiteral("25E-2"), false);
    const auto saveWith = [this](const QString& filterStart, const QString& name) {
        const FileDialogAnswer answer(folder_.filePath(name), filterStart);
        Item("SavePatternMenuItem")->trigger();
        QVERIFY(answer.answered);
    };
    saveWith(QStringLiteral("SVG"), QStringLiteral("chosen"));
    QVERIFY(FileBytes(folder_.filePath(QStringLiteral("chosen.svg"))).contains("<svg"));
    saveWith(QStringLiteral("PNG, вчетверо"), QStringLiteral("big"));
    QCOMPARE(PngImage(FileBytes(folder_.filePath(QStringLiteral("big.png")))).size(),
             Patterns()->Picture().Size() * 4);
    saveWith(QStringLiteral("PNG, размер"), QStringLiteral("data.csv"));
    QVERIFY(FileBytes(folder_.filePath(QStringLiteral("data.csv"))).startsWith("angle_deg,"));
}

QTEST_MAIN(ShownPatternsTest)
#include "shown_patterns_test.moc"
