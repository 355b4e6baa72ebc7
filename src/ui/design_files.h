#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

class QAction;
class QMenu;

namespace quandrel {

class TForm1;

// The main window's design files: "Открыть…" (Ctrl+O), "Сохранить" (Ctrl+S),
// "Сохранить как…" (Ctrl+Shift+S) and the last five designs, kept for the
// next start. Opening a design writes its texts into the fields as typing
// would (so a height raises the step count), its box and its sector; a file
// that is not a design is a message naming it, and nothing changes. Saving
// goes through the checked writer. Once a design is opened or saved the main
// window's caption names it, marked while the window differs from the file.
class DesignFiles : public QObject {
    Q_OBJECT

  public:
    explicit DesignFiles(TForm1* form);

    QAction* OpenItem() const { return open_; }
    QAction* SaveItem() const { return save_; }
    QAction* SaveAsItem() const { return saveAs_; }
    QMenu* RecentMenu() const { return recent_; }

    // True once the design is shown / written; a message otherwise.
    bool Open(const QString& path);
    bool Save(const QString& path);
    // The design's file name, empty before one is opened or saved.
    QString Name() const;
    // Marks the caption while the window differs from the design's file.
    void ShowWhetherChanged();
    void Retranslate();

  private:
    void chooseAndOpen();
    void saveToCurrent();
    void chooseAndSave();
    void remember(const QString& path);
    void showRecent();
    // The file as the window would write it now.
    std::string current() const;
    void showSaved(const QString& path);

    TForm1* form_;
    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
    QMenu* recent_;
    QString path_;
    std::string saved_;  // the design's file as last opened or saved
};

}  // namespace quandrel
