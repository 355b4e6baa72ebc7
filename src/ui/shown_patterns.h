#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "commands/commands.h"
#include "plot/pattern_table.h"

class QAction;

namespace quandrel {

class PatternPicture;
class TForm1;

// How "Сохранить диаграмму…" writes the pattern.
enum class PatternFile { Png1, Png2, Png4, Svg, Csv };

// The patterns the main window's plot shows: the last result's, and the one
// "Запомнить диаграмму" kept, drawn under it in its own colour with both on
// one scale (the larger outer arc level) until "Убрать запомненную"; the
// plot's tool tip names each with its own outer arc level. The pattern saved
// as a picture (PNG at 1, 2 or 4 times the plot's size, SVG) or as the CSV
// quandrel-cli pattern writes, and copied as a picture.
class ShownPatterns : public QObject {
    Q_OBJECT

  public:
    explicit ShownPatterns(TForm1* form);

    QAction* SaveItem() const { return save_; }
    QAction* CopyItem() const { return copy_; }
    QAction* KeepItem() const { return keep_; }
    QAction* DropItem() const { return drop_; }

    // A command's pattern, with the inputs the window holds for it.
    void Show(const CommandResult& result);
    // True once written; else a message has said why.
    bool Save(const QString& path, PatternFile file);
    // The picture of what the plot shows; only while it shows a pattern.
    PatternPicture Picture() const;
    void Retranslate();

  private:
    struct Shown {
        PatternTable gainsDbi;
        PatternTable radii;
        double OuterArcLevel;
        MainWindowTexts texts;
        QString gainLine;
    };

    void keep();
    void drop();
    void copy();
    void chooseAndSave();
    void redraw();
    // Length, height, angle and frequency; the ground; then the gain line.
    QStringList captionLines(const Shown& shown) const;
    QString levelText(double level) const;

    TForm1* form_;
    QAction* save_;
    QAction* copy_;
    QAction* keep_;
    QAction* drop_;
    std::optional<Shown> current_;
    std::optional<Shown> kept_;
};

}  // namespace quandrel
