#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

namespace quandrel {

// One trace of an exported pattern picture and what it shows.
struct PictureTrace {
    QColor colour;
    QString legend;  // "текущая (...)": named, beside its colour, only where there are two
    QStringList lines;  // its inputs (length, height, angle, frequency; the ground) and gain line
};

// The elevation pattern as a picture to keep: the plot as the screen draws it
// (at 1, 2 or 4 device pixels to the plot's pixel), with what the screen
// leaves out around it: the elevation angles on the grid, the level of each
// ring in dBi, and under it each trace's inputs and gain line, with a legend
// where a kept pattern is drawn too. Laid out in the plot's pixels, so that a
// picture at scale k is exactly k times the size of the one at 1.
class PatternPicture {
  public:
    // `plotAt(k)` draws the plot at k device pixels to its pixel; the outer
    // edge stands for `outerArcLevel` dBi.
    PatternPicture(std::function<QImage(qreal)> plotAt, QSize plotSize, double outerArcLevel,
                   std::vector<PictureTrace> traces, QFont font, char decimalSeparator);

    QSize Size() const { return size_; }
    QImage Image(int scale) const;
    QByteArray Png(int scale) const;
    QByteArray Svg(const QString& title) const;

  private:
    void paint(QPainter& painter, const QImage& plot) const;
    void paintAngles(QPainter& painter) const;
    void paintRingLevels(QPainter& painter) const;
    void paintCaption(QPainter& painter) const;
    int captionHeight() const;

    std::function<QImage(qreal)> plotAt_;
    QSize plotSize_;
    double outerArcLevel_;
    std::vector<PictureTrace> traces_;
    QFont font_;
    char decimalSeparator_;
    QSize size_;
};

}  // namespace quandrel
