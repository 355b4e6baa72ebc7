#include "ui/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace quandrel {

namespace {

// Pixels kept between a caption's text and the control beside or below it.
constexpr int Gap = 2;

QList<QWidget*> ChildControls(const QWidget* container) {
    QList<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) controls.append(child);
    }
    return controls;
}

// `amount` more pixels of width at x inside `container`: the controls from x
// on move right, those across x grow, and the container grows, which is in
// turn room made in its own parent at its right edge.
void WidenAt(QWidget* container, int x, int amount) {
    for (QWidget* child : ChildControls(container)) {
        QRect place = child->geometry();
        if (place.left() >= x) {
            place.translate(amount, 0);
        } else if (place.right() >= x) {
            place.setRight(place.right() + amount);
        } else {
            continue;
        }
        child->setGeometry(place);
    }
    if (container->isWindow()) {
        container->setFixedWidth(container->width() + amount);
    } else {
        WidenAt(container->parentWidget(), container->geometry().right(), amount);
    }
}

// The same for height: the controls from y on move down.
void HeightenAt(QWidget* container, int y, int amount) {
    for (QWidget* child : ChildControls(container)) {
        QRect place = child->geometry();
        if (place.top() >= y) {
            place.translate(0, amount);
        } else if (place.bottom() >= y) {
            place.setBottom(place.bottom() + amount);
        } else {
            continue;
        }
        child->setGeometry(place);
    }
    if (container->isWindow()) {
        container->setFixedHeight(container->height() + amount);
    } else {
        HeightenAt(container->parentWidget(), container->geometry().bottom(), amount);
    }
}

// Where the caption's text is drawn in its parent, or nothing for a control
// without a caption. A label draws its text from its top left; a check box
// or a button needs its whole size hint from its top left (a button's text
// is centred in a box wider than that).
std::optional<QRect> CaptionText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QFontMetrics metrics(label->font());
        return QRect(label->pos(),
                     QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
    }
    if (qobject_cast<const QAbstractButton*>(control) != nullptr) {
        return QRect(control->pos(), control->sizeHint());
    }
    return std::nullopt;
}

// What another control covers: its caption's text for a label (label boxes
// may overlap as the layout draws them), its place otherwise.
QRect Covered(const QWidget* control) {
    if (qobject_cast<const QLabel*>(control) != nullptr) return *CaptionText(control);
    return control->geometry();
}

// One step towards room for the caption of `control`; whether anything moved.
bool MakeRoomOnce(QWidget* control) {
    const std::optional<QRect> text = CaptionText(control);
    if (!text) return false;
    QWidget* parent = control->parentWidget();
    if (text->width() > control->width() || text->height() > control->height()) {
        // A caption reaching past its parent's edge: room at the edge of its
        // box as drawn, so that the controls spanning the window grow with it.
        const int margin = std::min(control->x(), 8);
        const int overRight = text->right() + margin - (parent->width() - 1);
        if (overRight > 0) WidenAt(parent, control->geometry().right(), overRight);
        control->resize(std::max(control->width(), text->width()),
                        std::max(control->height(), text->height()));
        return true;
    }
    for (QWidget* other : ChildControls(parent)) {
        if (other == control) continue;
        const QRect covered = Covered(other);
        if (!text->intersects(covered)) continue;
        if (covered.left() > text->left()) {
            WidenAt(parent, covered.left(), text->right() + Gap + 1 - covered.left());
            return true;
        }
        if (covered.top() > text->top()) {
            HeightenAt(parent, covered.top(), text->bottom() + Gap + 1 - covered.top());
            return true;
        }
    }
    return false;
}

// The width of the text area of a line edit of the given width.
int TextAreaWidth(const QLineEdit* field, int width) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    option.rect = QRect(0, 0, width, field->height());
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    // The edit keeps two pixels free on either side of its text, and one for
    // the cursor after it.
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

}  // namespace

void MakeRoomForCaptions(QWidget* window) {
    // Each step moves controls only right or down, so the steps end; the
    // bound guards against a style whose size hints never settle.
    for (int step = 0; step < 200; ++step) {
        bool moved = false;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isWindow()) continue;
            if (MakeRoomOnce(control)) {
                moved = true;
                break;
            }
        }
        if (!moved) return;
    }
}

void MakeRoomForText(QLineEdit* field, const QString& sample) {
    const int needed = QFontMetrics(field->font()).horizontalAdvance(sample);
    const int missing = needed - TextAreaWidth(field, field->width());
    if (missing > 0) WidenAt(field->parentWidget(), field->geometry().right(), missing);
}

void MakeRoomForLine(QPlainTextEdit* memo, const QString& sample) {
    const int documentMargin = static_cast<int>(memo->document()->documentMargin());
    // Glyph advances add up in fractions of a pixel; one more for the cursor.
    const int needed =
        qCeil(QFontMetricsF(memo->font()).horizontalAdvance(sample)) + 2 * documentMargin + 1;
    const int visible =
        memo->width() - 2 * memo->frameWidth() - memo->verticalScrollBar()->sizeHint().width();
    if (needed > visible) WidenAt(memo->parentWidget(), memo->geometry().right(), needed - visible);
}

}  // namespace quandrel
