#include "ui/Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "commands/converter.h"
#include "commands/input_rules.h"
#include "commands/program_state.h"
#include "platform/decimal_separator.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/busy_cursor.h"
#include "ui/controls.h"
#include "ui/design_files.h"
#include "ui/double_click.h"
#include "ui/geometry.h"
#include "ui/ground_menu.h"
#include "ui/message.h"
#include "ui/plot_image.h"
#include "ui/program.h"
#include "ui/shown_patterns.h"
#include "ui/study/study_window.h"
#include "ui/text_room.h"
#include "ui/windows_language.h"

namespace quandrel {

TForm1* Form1 = nullptr;

namespace {

// The layout is drawn at 120 pixels per inch.
constexpr int DesignDpi = 120;
constexpr int ClientWidth = 721;
constexpr int ClientHeight = 295;
constexpr int FontPixelHeight = 14;

// Each input edit, the field it is (its object name and the text the
// commands read it into) and its tool tip (meaning, unit and range: the
// captions carry no units).
struct EditBinding {
    QLineEdit* TForm1::*control;
    InputRule field;
    const char* toolTip;
};

constexpr EditBinding Edits[] = {
    {&TForm1::LField, InputRule::Length,
     QT_TRANSLATE_NOOP("quandrel::TForm1",
                       "Длина вибратора в длинах волн (L), больше 0. Двойной "
                       "щелчок: пересчет из метров")},
    {&TForm1::DField, InputRule::Height,
     QT_TRANSLATE_NOOP("quandrel::TForm1",
                       "Высота нижнего конца вибратора над землей в длинах волн (L), не меньше 0. "
                       "Двойной щелчок: пересчет из метров")},
    {&TForm1::ThetaField, InputRule::Angle,
     QT_TRANSLATE_NOOP("quandrel::TForm1",
                       "Угол возвышения в градусах: больше 0 и меньше 90 (над идеальной землей от "
                       "0)")},
    {&TForm1::Step0Field, InputRule::Step,
     QT_TRANSLATE_NOOP("quandrel::TForm1",
                       "Начальный шаг поиска длины в длинах волн (L): не 0, по модулю не меньше "
                       "десяти значений точности")},
    {&TForm1::AccuracyField, InputRule::Accuracy,
     QT_TRANSLATE_NOOP("quandrel::TForm1", "Точность поиска длины в длинах волн (L), больше 0")},
    {&TForm1::FreqField, InputRule::Frequency,
     QT_TRANSLATE_NOOP("quandrel::TForm1", "Частота в МГц, больше 0")},
    {&TForm1::EPSField, InputRule::Permittivity,
     QT_TRANSLATE_NOOP("quandrel::TForm1",
                       "Относительная диэлектрическая проницаемость земли EPS, больше 1")},
    {&TForm1::SigmaField, InputRule::Conductivity,
     QT_TRANSLATE_NOOP("quandrel::TForm1", "Проводимость земли Sigma в См/м, не меньше 0")},
};

struct LabelCaption {
    QLabel* TForm1::*control;
    const char* name;
    const char* caption;
};

constexpr LabelCaption Labels[] = {
    {&TForm1::Label1, "Label1", QT_TRANSLATE_NOOP("quandrel::TForm1", "Длина вибратора, L")},
    {&TForm1::Label2, "Label2", QT_TRANSLATE_NOOP("quandrel::TForm1", "Высота над землей, L")},
    {&TForm1::Label5, "Label5", QT_TRANSLATE_NOOP("quandrel::TForm1", "Угол возвышения, град.")},
    {&TForm1::Label7, "Label7", QT_TRANSLATE_NOOP("quandrel::TForm1", "Начальный шаг")},
    {&TForm1::Label8, "Label8", QT_TRANSLATE_NOOP("quandrel::TForm1", "Точность")},
    {&TForm1::Label3, "Label3", QT_TRANSLATE_NOOP("quandrel::TForm1", "Sigma:")},
    {&TForm1::Label4, "Label4", QT_TRANSLATE_NOOP("quandrel::TForm1", "EPS:")},
    {&TForm1::Label6, "Label6", QT_TRANSLATE_NOOP("quandrel::TForm1", "Частота:")},
};

// The longest line the memo shows, which stays on one line of its own.
const char* const LongestMemoLine = "Outer arc level: 0.78 dBi. DblClick here for efficiency.";

// The language menu's items, each in its own language.
struct LanguageItem {
    Language language;
    const char* name;
};

constexpr LanguageItem LanguageItems[] = {
    {Language::Russian, "RussianMenuItem"},
    {Language::English, "EnglishMenuItem"},
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setUpWindow();
    createControls();
    retranslate();
    placeControls();
    orderTabs();
    connectHandlers();
    centreOnDesktop();
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::setUpWindow() {
    setObjectName(QStringLiteral("Form1"));
    // A fixed single border with a system menu and a minimise box, no
    // maximise; customised, so that window managers are told which boxes.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont(FontPixelHeight, DesignDpi, this));
    // The background is the button face, like the plot's surroundings.
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
}

void TForm1::createControls() {
    const MainWindowTexts initialTexts;
    for (const EditBinding& edit : Edits) {
        const InputField& field = FieldOf(edit.field);
        this->*edit.control = NewNumberField(this, field.objectName,
                                             QString::fromStdString(initialTexts.*field.text));
    }
    for (const LabelCaption& label : Labels) this->*label.control = NewCaption(this, label.name);
    Button1 = NewButton(this, "Button1");
    Button2 = NewButton(this, "Button2");
    IdealGNDCheckBox = Named(new QCheckBox(this), "IdealGNDCheckBox");

    ResField = Named(new QPlainTextEdit(this), "ResField");
    ResField->setReadOnly(true);
    // A cursor shows where the keyboard is when Tab reaches the memo, and the
    // keys select its lines for copying as the mouse does.
    ResField->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ResField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ResField->setContextMenuPolicy(Qt::CustomContextMenu);

    GainPlotImage = Named(new PlotImage(this), "GainPlotImage");
    GainPlotImage->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click gives the plot the focus, so that the menu key opens its menu.
    GainPlotImage->setFocusPolicy(Qt::ClickFocus);
    MainPopupMenu = Named(new QMenu(this), "MainPopupMenu");
    EfficiencyWindowCallMenuItem = Named(new QAction(this), "EfficiencyWindowCallMenuItem");
    EfficiencyWindowCallMenuItem->setEnabled(false);
    // Studies need no calculation first: they read the fields themselves.
    StudyWindowCallMenuItem = Named(new QAction(this), "StudyWindowCallMenuItem");
    groundMenu_ = new GroundMenu(this);
    designs_ = new DesignFiles(this);
    patterns_ = new ShownPatterns(this);
    createLanguageMenu();
    appendSharedItems(MainPopupMenu);
    for (QLineEdit* groundField : {EPSField, SigmaField})
        groundField->setContextMenuPolicy(Qt::CustomContextMenu);
}

// The items of the plot's menu, which the memo's lists in the same order after
// its own: the efficiency window's first, the study window's, then the
// grounds, the design files, the pattern's and the languages.
void TForm1::appendSharedItems(QMenu* menu) {
    menu->addAction(EfficiencyWindowCallMenuItem);
    menu->addAction(StudyWindowCallMenuItem);
    menu->addSeparator();
    menu->addMenu(groundMenu_);
    menu->addSeparator();
    menu->addActions({designs_->OpenItem(), designs_->SaveItem(), designs_->SaveAsItem()});
    menu->addMenu(designs_->RecentMenu());
    menu->addSeparator();
    menu->addActions({patterns_->SaveItem(), patterns_->CopyItem(), patterns_->KeepItem(),
                      patterns_->DropItem()});
    menu->addSeparator();
    menu->addMenu(LanguageMenu);
}

// The languages, each named in its own, the one shown ticked.
void TForm1::createLanguageMenu() {
    LanguageMenu = Named(new QMenu(this), "LanguageMenu");
    auto* group = new QActionGroup(LanguageMenu);
    for (const LanguageItem& item : LanguageItems) {
        QAction* action = Named(
            LanguageMenu->addAction(QString::fromUtf8(LanguageOwnName(item.language))), item.name);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = item.language] { LanguageMenuItemClick(language); });
    }
}

// Every text of the window in the windows' language; the fields keep theirs.
void TForm1::retranslate() {
    ShowCaption();
    designs_->Retranslate();
    patterns_->Retranslate();
    for (const EditBinding& edit : Edits) (this->*edit.control)->setToolTip(tr(edit.toolTip));
    for (const LabelCaption& label : Labels) (this->*label.control)->setText(tr(label.caption));
    Button1->setText(tr("Вычислить"));
    Button2->setText(tr("Максимум усиления"));
    IdealGNDCheckBox->setText(tr("Идеальная земля"));
    EfficiencyWindowCallMenuItem->setText(tr("Расчет эффективности (КПД)"));
    StudyWindowCallMenuItem->setText(tr("Исследование зависимостей…"));
    // Written in both languages, so that a reader of either finds it.
    LanguageMenu->setTitle(tr("Язык / Language"));
    for (const LanguageItem& item : LanguageItems) {
        LanguageMenu->findChild<QAction*>(QLatin1String(item.name))
            ->setChecked(item.language == ShownLanguage());
    }
    groundMenu_->Retranslate();
    showGroundInToolTips();
}

// The layout anew from the design, with the room the captions now need.
void TForm1::placeControls() {
    setFixedSize(Scaled(ClientWidth, DesignDpi, this), Scaled(ClientHeight, DesignDpi, this));
    PlaceControls({{LField, {10, 30, 129, 24}},          {Label1, {10, 10, 133, 16}},
                   {DField, {158, 30, 168, 24}},         {Label2, {158, 10, 147, 16}},
                   {ThetaField, {158, 79, 168, 24}},     {Label5, {158, 59, 164, 16}},
                   {Button1, {10, 158, 316, 30}},        {Button2, {10, 256, 316, 31}},
                   {Step0Field, {10, 217, 149, 24}},     {Label7, {10, 197, 107, 16}},
                   {AccuracyField, {167, 217, 159, 24}}, {Label8, {167, 197, 65, 16}},
                   {GainPlotImage, {345, 10, 369, 184}}, {ResField, {345, 207, 365, 80}},
                   {FreqField, {69, 118, 50, 24}},       {EPSField, {167, 118, 51, 24}},
                   {SigmaField, {276, 118, 50, 24}},     {Label3, {226, 123, 42, 16}},
                   {Label4, {128, 123, 30, 16}},         {Label6, {10, 123, 62, 16}},
                   {IdealGNDCheckBox, {10, 79, 139, 21}}},
                  DesignDpi);
    MakeRoomForCaptions(this);
    // A frequency of seven characters, such as 14.0745 or 144.800, shows whole.
    MakeRoomForText(FreqField, QStringLiteral("14.0745"));
    MakeRoomForLine(ResField, QString::fromLatin1(LongestMemoLine));
}

void TForm1::orderTabs() {
    QWidget* const tabOrder[] = {LField,     DField,        ThetaField, IdealGNDCheckBox,
                                 FreqField,  EPSField,      SigmaField, Button1,
                                 Step0Field, AccuracyField, Button2,    ResField};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
}

void TForm1::connectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(IdealGNDCheckBox, &QCheckBox::toggled, this, &TForm1::IdealGNDCheckBoxClick);
    connect(DField, &QLineEdit::textChanged, this, &TForm1::DFieldChange);
    OnDoubleClick(LField, this, [this] { LFieldDblClick(); });
    OnDoubleClick(DField, this, [this] { DFieldDblClick(); });
    OnDoubleClick(ResField, this, [this] { ResFieldDblClick(); });
    for (const EditBinding& edit : Edits) ConfirmsWith(this->*edit.control, Button1);
    connect(GainPlotImage, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { MainPopupMenu->popup(GainPlotImage->mapToGlobal(at)); });
    connect(ResField, &QWidget::customContextMenuRequested, this, &TForm1::showMemoMenu);
    connect(EfficiencyWindowCallMenuItem, &QAction::triggered, this, &TForm1::ResFieldDblClick);
    for (QLineEdit* groundField : {EPSField, SigmaField}) {
        connect(groundField, &QWidget::customContextMenuRequested, this,
                [this, groundField](const QPoint& at) { showGroundFieldMenu(groundField, at); });
        connect(groundField, &QLineEdit::textChanged, this, &TForm1::showGroundInToolTips);
    }
    connect(StudyWindowCallMenuItem, &QAction::triggered, this,
            &TForm1::StudyWindowCallMenuItemClick);
    // What the window would save changes with every field and the box.
    for (const EditBinding& edit : Edits) {
        connect(this->*edit.control, &QLineEdit::textChanged, designs_,
                &DesignFiles::ShowWhetherChanged);
    }
    connect(IdealGNDCheckBox, &QCheckBox::toggled, designs_, &DesignFiles::ShowWhetherChanged);
    OnLanguageChange(this, [this] {
        retranslate();
        placeControls();
    });
}

// The memo's own menu (copy, select all), then the plot's items in the plot's
// order: the efficiency window's first, as the memo's last line invites.
void TForm1::showMemoMenu(const QPoint& at) {
    QMenu* menu = ResField->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("ResFieldPopupMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    appendSharedItems(menu);
    menu->popup(ResField->viewport()->mapToGlobal(at));
}

// The field's own menu (undo, copy, paste...) and the grounds.
void TForm1::showGroundFieldMenu(QLineEdit* field, const QPoint& at) {
    QMenu* menu = field->createStandardContextMenu();
    menu->setObjectName(field->objectName() + QStringLiteral("PopupMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addMenu(groundMenu_);
    menu->popup(field->mapToGlobal(at));
}

void TForm1::showGroundInToolTips() {
    const QString ground = MatchingGroundCaption(*this);
    for (const EditBinding& edit : Edits) {
        QLineEdit* field = this->*edit.control;
        if (field != EPSField && field != SigmaField) continue;
        const QString tip = tr(edit.toolTip);
        field->setToolTip(ground.isEmpty() ? tip
                                           : tip + QLatin1Char('\n') + tr("Грунт: %1").arg(ground));
    }
}

void TForm1::centreOnDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect desktop = screen->availableGeometry();
    move(desktop.x() + (desktop.width() - width()) / 2,
         desktop.y() + (desktop.height() - height()) / 2);
}

QLineEdit* TForm1::Field(InputRule rule) const {
    for (const EditBinding& edit : Edits) {
        if (edit.field == rule) return this->*edit.control;
    }
    return nullptr;
}

bool TForm1::OpenDesign(const QString& path) {
    return designs_->Open(path);
}

bool TForm1::SaveDesign(const QString& path) {
    return designs_->Save(path);
}

// "antenna.quandrel[*] — Quandrel (ver 1.2).": the window system shows the
// mark in place of [*] while the window differs from the design's file.
void TForm1::ShowCaption() {
    const QString caption = tr("Quandrel (ver 1.2).");
    const QString design = designs_->Name();
    setWindowTitle(design.isEmpty() ? caption : design + QStringLiteral("[*] — ") + caption);
}

MainWindowTexts TForm1::ReadTexts() const {
    MainWindowTexts texts;
    for (const EditBinding& edit : Edits)
        texts.*FieldOf(edit.field).text = (this->*edit.control)->text().toStdString();
    texts.IdealGNDCheckBox = IdealGNDCheckBox->isChecked();
    return texts;
}

void TForm1::ApplyResult(const CommandResult& result) {
    if (result.lengthText) LField->setText(QString::fromStdString(*result.lengthText));
    ResField->clear();
    for (const std::string& line : result.lines)
        ResField->appendPlainText(QString::fromStdString(line));
    patterns_->Show(result);
}

void TForm1::applyMainWindowOutcome(const CommandOutcome& outcome) {
    if (const CommandMessage* message = std::get_if<CommandMessage>(&outcome)) {
        ShowMessage(message->id);
        return;
    }
    ApplyResult(std::get<CommandResult>(outcome));
    // A result of the main window makes the efficiency window reachable.
    CalcDone = true;
    EfficiencyWindowCallMenuItem->setEnabled(true);
}

void TForm1::Button1Click() {
    applyMainWindowOutcome(
        GainCalculation(ReadTexts(), SystemDecimalSeparator(), PatternDetail::TableOnly));
}

void TForm1::Button2Click() {
    applyMainWindowOutcome(WithHourglass(Button2, [this] {
        return MaximumGainSearch(ReadTexts(), SystemDecimalSeparator(), PatternDetail::TableOnly);
    }));
}

void TForm1::FormCreate() {
    ResetProgramState();
    GainPlotImage->DrawGrid();
}

void TForm1::IdealGNDCheckBoxClick() {
    const bool ideal = IdealGNDCheckBox->isChecked();
    // Over ideal ground the soil's values do not matter; the commands still
    // read and check them.
    for (QLineEdit* groundField : {FreqField, EPSField, SigmaField})
        groundField->setEnabled(!ideal);
    if (ideal) ThetaField->setText(QStringLiteral("0"));
}

// The converter opens only when the field and the frequency passed their checks.
void TForm1::openConverterUnless(const std::optional<MessageId>& message) {
    if (message) {
        ShowMessage(*message);
        return;
    }
    ShowLambdaForm();
}

void TForm1::LFieldDblClick() {
    openConverterUnless(PrepareConverterForLength(
        LField->text().toStdString(), FreqField->text().toStdString(), SystemDecimalSeparator()));
}

void TForm1::DFieldDblClick() {
    openConverterUnless(PrepareConverterForHeight(
        DField->text().toStdString(), FreqField->text().toStdString(), SystemDecimalSeparator()));
}

void TForm1::ResFieldDblClick() {
    if (CalcDone) ShowEfficiencyForm();
}

void TForm1::DFieldChange() {
    RaiseIntegrationStepsForHeight(DField->text().toStdString(), SystemDecimalSeparator());
}

void TForm1::StudyWindowCallMenuItemClick() {
    ShowStudyForm();
}

// The language applies to every window at once and is kept for the next
// start; a choice that cannot be kept still applies to this run.
void TForm1::LanguageMenuItemClick(Language language) {
    Program::Running().UseLanguage(language);
    if (!RememberLanguage(language)) {
        ShowMessage(
            tr("Язык выбран, но запомнить его до следующего запуска не удалось: "
               "настройки не записываются."));
    }
}

// The efficiency window, which alone changes the stored sector, disables the
// main window while it is open; once it closes, the design may differ.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled()) designs_->ShowWhetherChanged();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever secondary window exists.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

}  // namespace quandrel
