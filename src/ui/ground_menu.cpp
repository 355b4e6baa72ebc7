#include "ui/ground_menu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "commands/ground_presets.h"
#include "platform/decimal_separator.h"
#include "platform/number_text.h"
#include "ui/Unit1.h"

namespace quandrel {

namespace {

const GroundPreset* Matching(const TForm1& form) {
    return GroundPresetMatching(form.ReadTexts(), SystemDecimalSeparator());
}

}  // namespace

GroundMenu::GroundMenu(TForm1* form) : QMenu(form), form_(form) {
    setObjectName(QStringLiteral("GroundMenu"));
    ideal_ = addAction(QString());
    ideal_->setObjectName(QStringLiteral("IdealGroundMenuItem"));
    ideal_->setCheckable(true);
    connect(ideal_, &QAction::triggered, this,
            [this] { form_->IdealGNDCheckBox->setChecked(true); });
    addSeparator();
    for (const GroundPreset& preset : GroundPresets()) {
        QAction* item = addAction(QString());
        item->setObjectName(QStringLiteral("GroundPresetMenuItem_") +
                            QString::fromLatin1(preset.name));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, &preset] { choose(preset); });
        presetItems_.push_back(item);
    }
    connect(this, &QMenu::aboutToShow, this, &GroundMenu::markCurrent);
    Retranslate();
}

void GroundMenu::Retranslate() {
    setTitle(tr("Грунт"));
    ideal_->setText(tr("Идеальная земля"));
    const char separator = SystemDecimalSeparator();
    for (std::size_t i = 0; i < presetItems_.size(); ++i) {
        const GroundPreset& preset = GroundPresets()[i];
        presetItems_[i]->setText(
            tr("%1 (EPS %2, Sigma %3)")
                .arg(GroundCaption(preset),
                     QString::fromStdString(SwapFullStopWith(preset.epsText, separator)),
                     QString::fromStdString(SwapFullStopWith(preset.sigmaText, separator))));
    }
}

void GroundMenu::choose(const GroundPreset& preset) {
    form_->IdealGNDCheckBox->setChecked(false);
    MainWindowTexts texts;
    SetGroundTexts(texts, preset, SystemDecimalSeparator());
    form_->EPSField->setText(QString::fromStdString(texts.EPSField));
    form_->SigmaField->setText(QString::fromStdString(texts.SigmaField));
}

void GroundMenu::markCurrent() {
    const bool ideal = form_->IdealGNDCheckBox->isChecked();
    const GroundPreset* current = ideal ? nullptr : Matching(*form_);
    ideal_->setChecked(ideal);
    for (std::size_t i = 0; i < presetItems_.size(); ++i) {
        presetItems_[i]->setChecked(&GroundPresets()[i] == current);
    }
}

QString GroundCaption(const GroundPreset& preset) {
    return QCoreApplication::translate(GroundPresetContext, preset.caption, preset.name);
}

QString MatchingGroundCaption(const TForm1& form) {
    const GroundPreset* preset = Matching(form);
    return preset == nullptr ? QString() : GroundCaption(*preset);
}

}  // namespace quandrel
