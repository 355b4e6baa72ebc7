#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include <QObject>

#include "studies/study.h"

class QThread;

namespace quandrel {

// Runs one study at a time off the GUI thread. Progress and the end of a run
// reach the GUI thread through queued signals, so the window stays responsive
// and its slots run where its widgets live.
class StudyRunner : public QObject {
    Q_OBJECT

  public:
    explicit StudyRunner(QObject* parent = nullptr);
    ~StudyRunner() override;  // cancels a run and waits for it

    // Starts the study; the caller has checked its axes and fixed inputs.
    void Start(const Study& study, char decimalSeparator);
    // Asks the run to stop after the points that have started.
    void Cancel();
    bool Running() const { return thread_ != nullptr; }
    // The rows of the run that Finished announced, handed over (a million
    // rows are not copied on the GUI thread).
    StudyResult TakeResult() { return std::move(result_); }

  signals:
    void Progressed(int done, int total);
    void Finished();

  private:
    void threadEnded();

    QThread* thread_ = nullptr;
    std::atomic<bool> cancel_{false};
    Study study_;
    StudyResult result_;
};

}  // namespace quandrel
