#include "ui/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "ui/geometry.h"

namespace quandrel {

namespace {

// Accepts every text and turns the tabs and line breaks in it into blanks; the
// rules of the commands judge the number.
class BlanksForControls : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        for (QChar& character : input) {
            if (character == QLatin1Char('\t') || character == QLatin1Char('\n') ||
                character == QLatin1Char('\r') || character == QChar::LineSeparator ||
                character == QChar::ParagraphSeparator) {
                character = QLatin1Char(' ');
            }
        }
        return Acceptable;
    }
};

}  // namespace

QLabel* NewCaption(QWidget* parent, const char* name) {
    auto* label = Named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* NewNumberField(QWidget* parent, const char* name, const QString& text) {
    auto* field = Named(new QLineEdit(parent), name);
    field->setValidator(new BlanksForControls(field));
    field->setText(text);
    return field;
}

QPushButton* NewButton(QWidget* parent, const char* name) {
    auto* button = Named(new QPushButton(parent), name);
    // Outside a dialog a push button reacts to Return only when it is an
    // auto-default one.
    button->setAutoDefault(true);
    return button;
}

void ConfirmsWith(QLineEdit* field, QPushButton* button) {
    QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
}

void PlaceControls(std::initializer_list<Placement> placements, int designDpi) {
    for (const Placement& placement : placements) {
        const QRect& design = placement.design;
        PlaceControl(placement.control, design.left(), design.top(), design.width(),
                     design.height(), designDpi);
    }
}

}  // namespace quandrel
