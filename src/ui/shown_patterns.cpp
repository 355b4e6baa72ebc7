/*
 * Holds the pattern shown now and the one kept for comparison, and makes from them the plot's
 * traces, its tooltip and what is exported. Show(), keep() and drop() change the two slots and end
 * in redraw(), which also decides which actions are enabled. Saving and copying draw on Picture(),
 * except for CSV, which is written straight from the current tables. All exports read the current
 * slot, so Show() must have come first; until then their actions are disabled.
 */
#include "ui/shown_patterns.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <sstream>

#include "commands/ground_presets.h"
#include "commands/pattern_csv.h"
#include "platform/canvas.h"
#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "plot/pattern_stages.h"
#include "ui/Unit1.h"
#include "ui/controls.h"
#include "ui/file_writer.h"
#include "ui/pattern_picture.h"
#include "ui/plot_image.h"

namespace quandrel {

namespace {

// The colours of the two traces as the plot draws them.
QColor TraceColour(Colour colour) {
    // The canvas is asked for the colour rather than a second table being kept here, so the legend
    // cannot drift from the traces. The one-pixel image only gives the canvas something to stand
    // on.
    QImage pixel(1, 1, QImage::Format_RGB32);
    return QColor(Canvas(pixel, Qt::white).Rgb(colour));
}

constexpr int CopiedScale = 2;
// In pixels of the plot, not points, so the labels keep their proportion to the plot whatever the
// screen's resolution.
constexpr int LabelPixels = 11;

// A typed value as the caption shows it: in general form where it reads as a
// number, else as typed.
QString ValueText(const std::string& text, char decimalSeparator) {
    const std::optional<double> value = ParseNumber(text, decimalSeparator);
    return QString::fromStdString(value ? FormatGeneral(*value, decimalSeparator) : text);
}

}  // namespace

ShownPatterns::ShownPatterns(TForm1* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("ShownPatterns"));
    save_ = Named(new QAction(form), "SavePatternMenuItem");
    copy_ = Named(new QAction(form), "CopyPatternMenuItem");
    keep_ = Named(new QAction(form), "KeepPatternMenuItem");
    drop_ = Named(new QAction(form), "DropKeptPatternMenuItem");
    connect(save_, &QAction::triggered, this, &ShownPatterns::chooseAndSave);
    connect(copy_, &QAction::triggered, this, &ShownPatterns::copy);
    connect(keep_, &QAction::triggered, this, &ShownPatterns::keep);
    connect(drop_, &QAction::triggered, this, &ShownPatterns::drop);
    Retranslate();
    // With no pattern yet this only disables the four actions and leaves the plot alone.
    redraw();
}

void ShownPatterns::Retranslate() {
    save_->setText(tr("Сохранить диаграмму…"));
    copy_->setText(tr("Копировать диаграмму"));
    keep_->setText(tr("Запомнить диаграмму"));
    drop_->setText(tr("Убрать запомненную"));
    // The tooltip's text is built in redraw(), so it has to be made again in the new language.
    if (current_) redraw();
}

void ShownPatterns::Show(const CommandResult& result) {
    // The form's texts are read now, not at export, so the caption keeps this result's inputs when
    // the fields are edited later. The fields must therefore still hold what the result was
    // computed from. A result without lines gets an empty gain line.
    current_ = Shown{result.gainsDbi, result.pattern, result.OuterArcLevel, form_->ReadTexts(),
                     QString::fromStdString(result.lines.empty() ? "" : result.lines.front())};
    redraw();
}

void ShownPatterns::keep() {
    // A copy with its own inputs and tables, so the next Show() leaves it as it is. An earlier
    // kept pattern is replaced.
    kept_ = current_;
    redraw();
}

void ShownPatterns::drop() {
    kept_.reset();
    redraw();
}

// Alone, the pattern is drawn from its own table, as it always is; beside a
// kept one, both are put on the larger outer arc level.
void ShownPatterns::redraw() {
    PlotImage* plot = form_->GainPlotImage;
    for (QAction* item : {save_, copy_, keep_}) item->setEnabled(current_.has_value());
    drop_->setEnabled(kept_.has_value());
    // The actions are brought up to date before this return, so they are right even with nothing
    // to draw.
    if (!current_) return;
    if (!kept_) {
        plot->DrawPattern(current_->radii);
        plot->setToolTip(QString());
        return;
    }
    // With outer arcs at 5 and 8 dBi the shared edge is 8 dBi, and both tables are worked out
    // again from their gains. The stored radii would not do, as each table was made for its own
    // outer arc.
    const double scale = std::max(current_->OuterArcLevel, kept_->OuterArcLevel);
    plot->DrawComparison(WindowedRadii(current_->gainsDbi, scale),
                         WindowedRadii(kept_->gainsDbi, scale));
    plot->setToolTip(tr("Синяя линия: текущая диаграмма, внешняя дуга %1 dBi")
                         .arg(levelText(current_->OuterArcLevel)) +
                     QLatin1Char('\n') +
                     tr("Оранжевая линия: запомненная диаграмма, внешняя дуга %1 dBi")
                         .arg(levelText(kept_->OuterArcLevel)) +
                     QLatin1Char('\n') + tr("Край диаграммы: %1 dBi").arg(levelText(scale)));
}

QString ShownPatterns::levelText(double level) const {
    return QString::fromStdString(FormatFixed(level, 5, 2, SystemDecimalSeparator()));
}

// "Длина 0,25 L, высота 0,3 L, угол 13°, частота 14 МГц", then "земля:
// Средняя земля (EPS 13, Sigma 0,005 См/м)", then the gain line.
QStringList ShownPatterns::captionLines(const Shown& shown) const {
    const MainWindowTexts& texts = shown.texts;
    const char separator = SystemDecimalSeparator();
    const auto value = [separator](const std::string& text) { return ValueText(text, separator); };
    QString ground;
    // For ideal ground the EPS and Sigma fields are left out of the caption.
    if (texts.IdealGNDCheckBox) {
        ground = tr("идеальная земля");
    } else {
        // Both values go in with one arg() call: text that is not a number is shown as typed, and
        // a "%2" in it would be replaced by a second, chained call.
        const QString figures =
            tr("EPS %1, Sigma %2 См/м").arg(value(texts.EPSField), value(texts.SigmaField));
        // Null when the typed figures match no preset; the figures then stand without a name.
        const GroundPreset* preset = GroundPresetMatching(texts, separator);
        ground = preset == nullptr
                     ? tr("земля: %1").arg(figures)
                     : tr("земля: %1 (%2)")
                           .arg(QCoreApplication::translate(GroundPresetContext, preset->caption,
                                                            preset->name),
                                figures);
    }
    return {tr("Длина %1 L, высота %2 L, угол %3°, частота %4 МГц")
                .arg(value(texts.LField), value(texts.DField), value(texts.ThetaField),
                     value(texts.FreqField)),
            ground, shown.gainLine};
}

PatternPicture ShownPatterns::Picture() const {
    std::vector<PictureTrace> traces;
    const bool both = kept_.has_value();
    traces.push_back(
        {TraceColour(Colour::clBlue),
         both ? tr("текущая (внешняя дуга %1 dBi)").arg(levelText(current_->OuterArcLevel))
              : QString(),
         captionLines(*current_)});
    if (both) {
        traces.push_back(
            {TraceColour(Colour::KeptTrace),
             tr("запомненная (внешняя дуга %1 dBi)").arg(levelText(kept_->OuterArcLevel)),
             captionLines(*kept_)});
    }
    // The same choice of scale as in redraw(), so that the ring levels written around the plot
    // agree with the traces drawn in it.
    const double scale =
        both ? std::max(current_->OuterArcLevel, kept_->OuterArcLevel) : current_->OuterArcLevel;
    QFont font = form_->font();
    font.setPixelSize(LabelPixels);
    const PlotImage* plot = form_->GainPlotImage;
    // The picture holds a pointer to the widget and draws from its state at the time of the call.
    // It must be used while the plot exists and before another pattern is shown, or the captions
    // and the traces would differ.
    return PatternPicture([plot](qreal ratio) { return plot->Rendered(ratio); }, plot->size(),
                          scale, std::move(traces), font, SystemDecimalSeparator());
}

bool ShownPatterns::Save(const QString& path, PatternFile file) {
    // The bytes are complete before the path is touched; the result is that of the writing.
    QByteArray bytes;
    switch (file) {
        case PatternFile::Png1:
            bytes = Picture().Png(1);
            break;
        case PatternFile::Png2:
            bytes = Picture().Png(2);
            break;
        case PatternFile::Png4:
            bytes = Picture().Png(4);
            break;
        case PatternFile::Svg:
            bytes = Picture().Svg(form_->windowTitle());
            break;
        case PatternFile::Csv: {
            std::ostringstream csv;
            // Only the current pattern is written, with the radii of its own outer arc, even while
            // the screen shows both patterns on a shared scale.
            WritePatternCsv(csv, current_->gainsDbi, current_->radii);
            bytes = QByteArray::fromStdString(csv.str());
            break;
        }
    }
    return WriteFileOrShowMessage(path, bytes);
}

void ShownPatterns::copy() {
    QApplication::clipboard()->setImage(Picture().Image(CopiedScale));
}

// The file's suffix says how it is written where it names a kind (a PNG at
// the scale of its filter, else twice the size); a name without one takes
// the filter's.
void ShownPatterns::chooseAndSave() {
    struct Choice {
        QString filter;
        PatternFile file;
        const char* suffix;
    };
    const Choice choices[] = {
        {tr("PNG, размер экрана (*.png)"), PatternFile::Png1, "png"},
        {tr("PNG, вдвое крупнее (*.png)"), PatternFile::Png2, "png"},
        {tr("PNG, вчетверо крупнее (*.png)"), PatternFile::Png4, "png"},
        {tr("SVG (*.svg)"), PatternFile::Svg, "svg"},
        {tr("CSV, данные диаграммы (*.csv)"), PatternFile::Csv, "csv"},
    };
    QStringList filters;
    for (const Choice& choice : choices) filters << choice.filter;
    // Preselects the PNG at twice the size, in line with the suggested name.
    QString chosenFilter = choices[1].filter;
    QString path = QFileDialog::getSaveFileName(
        form_, tr("Сохранить диаграмму"), QDir::home().filePath(QStringLiteral("pattern.png")),
        filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty()) return;
    const Choice* chosen = &choices[1];
    for (const Choice& choice : choices) {
        // The dialog reports the filter by its text alone, so the translated filters must stay
        // different from one another. If none matches, the PNG at twice the size stands.
        if (choice.filter == chosenFilter) chosen = &choice;
    }
    // Lower case lets "plot.SVG" count as svg.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty()) {
        // "plot" with the CSV filter becomes "plot.csv".
        path += QLatin1Char('.') + QLatin1String(chosen->suffix);
    } else if (suffix != QLatin1String(chosen->suffix)) {
        // Reached only when the suffix disagrees with the filter. "plot.png" under the SVG filter
        // finds the screen-size PNG first and is moved to the double one, as no PNG scale was
        // picked; "plot.png" under the fourfold filter never gets here and keeps its scale. A
        // suffix that names no kind, as in "plot.dat", leaves the filter's format and the name
        // unchanged.
        for (const Choice& choice : choices) {
            if (suffix == QLatin1String(choice.suffix)) {
                chosen = choice.file == PatternFile::Png1 ? &choices[1] : &choice;
                break;
            }
        }
    }
    Save(path, chosen->file);
}

}  // namespace quandrel
