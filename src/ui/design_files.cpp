/*
 * Carries the main window's contents to and from design files and keeps the list of recent ones.
 * The menu actions lead, through a file chooser where a path is needed, to Open and Save; on
 * success both end in showSaved, which records the path and a snapshot of the window as design
 * text. ShowWhetherChanged compares that snapshot with the present state. The sector is not read
 * from the form but from the shared SectorTheta0 and SectorTheta1.
 */
#include "ui/design_files.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

#include "commands/design_file.h"
#include "commands/program_state.h"
#include "platform/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/controls.h"
#include "ui/file_writer.h"
#include "ui/message.h"
#include "ui/program_settings.h"

namespace quandrel {

namespace {

const QString RecentKey = QStringLiteral("recentDesigns");
constexpr int RecentCount = 5;
const QString DesignSuffix = QStringLiteral("quandrel");

// Read from the settings at each call, so no copy in memory can fall behind; a longer stored list
// is cut to RecentCount.
QStringList RecentDesigns() {
    return ProgramSettings().value(RecentKey).toStringList().mid(0, RecentCount);
}

QAction* NewItem(QObject* parent, const char* name, QKeySequence shortcut) {
    QAction* item = Named(new QAction(parent), name);
    item->setShortcut(shortcut);
    return item;
}

}  // namespace

DesignFiles::DesignFiles(TForm1* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("DesignFiles"));
    open_ = NewItem(form, "OpenDesignMenuItem", QKeySequence(Qt::CTRL | Qt::Key_O));
    save_ = NewItem(form, "SaveDesignMenuItem", QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs_ = NewItem(form, "SaveDesignAsMenuItem", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // The shortcuts work wherever the main window has the focus.
    form->addActions({open_, save_, saveAs_});
    recent_ = new QMenu(form);
    recent_->setObjectName(QStringLiteral("RecentDesignsMenu"));
    connect(open_, &QAction::triggered, this, &DesignFiles::chooseAndOpen);
    connect(save_, &QAction::triggered, this, &DesignFiles::saveToCurrent);
    connect(saveAs_, &QAction::triggered, this, &DesignFiles::chooseAndSave);
    connect(recent_, &QMenu::aboutToShow, this, &DesignFiles::showRecent);
    // Filled once now, because this also enables or disables the submenu, and a disabled one would
    // not open to run aboutToShow.
    showRecent();
    Retranslate();
}

void DesignFiles::Retranslate() {
    open_->setText(tr("Открыть…"));
    save_->setText(tr("Сохранить"));
    saveAs_->setText(tr("Сохранить как…"));
    recent_->setTitle(tr("Последние проекты"));
}

std::string DesignFiles::current() const {
    return DesignText(form_->ReadTexts(), SectorTheta0, SectorTheta1, SystemDecimalSeparator());
}

bool DesignFiles::Open(const QString& path) {
    const auto outcome = ReadDesignFile(QFile::encodeName(path).toStdString());
    if (const DesignRefusal* refusal = std::get_if<DesignRefusal>(&outcome)) {
        ShowMessage(MessageShown(refusal->message, QDir::toNativeSeparators(path),
                                 QString::fromStdString(refusal->detail)));
        return false;
    }
    const Design& design = std::get<Design>(outcome);
    // Starts from the window's present texts, over which the design's are laid.
    MainWindowTexts texts = form_->ReadTexts();
    ApplyDesignTexts(design, texts, SystemDecimalSeparator());
    // The box first: ticking it writes 0 into the angle, which the design's
    // angle then replaces. Each field is written as the converter writes one,
    // so that a new height runs DFieldChange.
    form_->IdealGNDCheckBox->setChecked(texts.IdealGNDCheckBox);
    // Only the fields the design holds are written; the others keep their text.
    for (const auto& [rule, text] : design.fields) {
        form_->Field(rule)->setText(QString::fromStdString(texts.*FieldOf(rule).text));
    }
    // A design without a sector leaves the stored angles as they are.
    if (design.sector) {
        SectorTheta0 = design.sector->theta0Degrees;
        SectorTheta1 = design.sector->theta1Degrees;
    }
    showSaved(path);
    return true;
}

bool DesignFiles::Save(const QString& path) {
    const std::string text = current();
    // A failed write returns before showSaved, so the earlier path and snapshot stay in force.
    if (!WriteFileOrShowMessage(path, QByteArray::fromStdString(text))) return false;
    showSaved(path);
    return true;
}

// The snapshot is taken from the window and not from the file's bytes, so a file that merely
// spells the same design differently does not count as changed. Path and snapshot must both be set
// before ShowWhetherChanged, which reads them.
void DesignFiles::showSaved(const QString& path) {
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = current();
    remember(path_);
    form_->ShowCaption();
    ShowWhetherChanged();
}

QString DesignFiles::Name() const {
    return path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
}

void DesignFiles::ShowWhetherChanged() {
    // Without a path there is no file to differ from, so a window never opened from or saved to
    // one stays unmarked.
    form_->setWindowModified(!path_.isEmpty() && current() != saved_);
}

void DesignFiles::chooseAndOpen() {
    const QString path =
        QFileDialog::getOpenFileName(form_, tr("Открыть проект"), QFileInfo(path_).absolutePath(),
                                     tr("Проекты Quandrel (*.quandrel);;Все файлы (*)"));
    if (!path.isEmpty()) Open(path);
}

void DesignFiles::saveToCurrent() {
    if (path_.isEmpty()) {
        chooseAndSave();
    } else {
        Save(path_);
    }
}

// A name typed without a suffix gets the designs' own.
void DesignFiles::chooseAndSave() {
    const QString start =
        path_.isEmpty() ? QDir::home().filePath(QStringLiteral("antenna.quandrel")) : path_;
    QString path = QFileDialog::getSaveFileName(form_, tr("Сохранить проект"), start,
                                                tr("Проекты Quandrel (*.quandrel)"));
    // A cancelled chooser gives an empty path, which must be caught before a suffix is added to
    // it.
    if (path.isEmpty()) return;
    // So "mast" becomes "mast.quandrel", while "mast.v2" already has the suffix "v2" and stays.
    if (QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + DesignSuffix;
    Save(path);
}

// The design first among the last five; a list that cannot be kept stays as
// it was, which costs nothing but the list.
void DesignFiles::remember(const QString& path) {
    QStringList recent = RecentDesigns();
    // Removing the path first moves a known design to the front instead of listing it twice:
    // opening C in A, B, C, D, E gives C, A, B, D, E, and a new F then pushes out E. The match is
    // by exact text, which is why showSaved passes the absolute path.
    recent.removeAll(path);
    recent.prepend(path);
    ProgramSettings().setValue(RecentKey, recent.mid(0, RecentCount));
    showRecent();
}

void DesignFiles::showRecent() {
    recent_->clear();
    const QStringList recent = RecentDesigns();
    for (int i = 0; i < recent.size(); ++i) {
        // The ampersand makes the number the item's access key. The path is filled in last, so a
        // "%1" inside it is not taken for a placeholder.
        QAction* item = recent_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(recent[i])));
        item->setObjectName(QStringLiteral("RecentDesignMenuItem%1").arg(i + 1));
        // The handler runs long after this list is gone, so it captures its own copy of the path.
        const QString path = recent[i];
        connect(item, &QAction::triggered, this, [this, path] { Open(path); });
    }
    recent_->menuAction()->setEnabled(!recent.isEmpty());
}

}  // namespace quandrel
