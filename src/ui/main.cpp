#include <QApplication>

#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/study_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The title captions every message box. Only the name is set: the display
    // name falls back to it, and a display name of its own would be appended
    // to the main window's caption by the window system integration.
    QApplication::setApplicationName(QStringLiteral("Quandrel"));

    quandrel::TForm1 mainWindow;
    quandrel::LabmdaFreqLengthForm = std::make_unique<quandrel::TLabmdaFreqLengthForm>();
    quandrel::KPDCalcForm = std::make_unique<quandrel::TKPDCalcForm>();
    mainWindow.show();
    const int status = QApplication::exec();

    // The secondary windows must go before the application object does.
    quandrel::StudyForm.reset();
    quandrel::KPDCalcForm.reset();
    quandrel::LabmdaFreqLengthForm.reset();
    return status;
}
