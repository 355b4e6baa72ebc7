#include "ui/study/study_runner.h"

#include <QThread>

namespace quandrel {

StudyRunner::StudyRunner(QObject* parent) : QObject(parent) {}

StudyRunner::~StudyRunner() {
    if (thread_ == nullptr) return;
    cancel_ = true;
    thread_->wait();
    delete thread_;
}

void StudyRunner::Start(const Study& study, char decimalSeparator) {
    if (thread_ != nullptr) return;
    cancel_ = false;
    study_ = study;
    result_ = {};
    thread_ = QThread::create([this, decimalSeparator] {
        ParallelControl control;
        control.cancel = &cancel_;
        // Emitted on the worker; the connection to the window is queued.
        control.progress = [this](std::size_t done, std::size_t total) {
            emit Progressed(static_cast<int>(done), static_cast<int>(total));
        };
        result_ = RunStudy(study_, decimalSeparator, control);
    });
    // QThread::finished is emitted by the worker thread, so this runs queued
    // on the GUI thread once the result is complete.
    connect(thread_, &QThread::finished, this, &StudyRunner::threadEnded, Qt::QueuedConnection);
    thread_->start();
}

void StudyRunner::Cancel() {
    cancel_ = true;
}

void StudyRunner::threadEnded() {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit Finished();
}

}  // namespace quandrel
