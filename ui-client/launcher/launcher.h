// The controller that runs the upgrade job on a worker thread while the
// progress dialog stays on the main thread, and ends the application when the
// job is done.
//
// Ownership: the Launcher owns the Worker and the dialog; the Worker owns its
// thread and the upgrade service. The dialog is made when the job first
// needs it (an installation begins), so a start with nothing to install
// builds no window, font or icon at all. The two sides talk only through
// signals, each delivered as a queued call on the receiver's thread.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <chrono>

#include "cloud-service.h"

class ProcessingProgressDialog;

Q_DECLARE_METATYPE(Service::FailureReason)

// What the dialog tells the user after a failed installation: the failure
// (out of space, or any other), then whether the previous version is still
// there and is started, or nothing is installed.
QString UpgradeFailureText(Service::FailureReason reason, bool client_installed);

// A thread that only runs an event loop, for the Worker that lives on it.
class HandlerThread : public QThread {
  Q_OBJECT

 protected:
  void run() override;
};

class Worker : public QObject {
  Q_OBJECT

 public:
  // Uses a LinuxService of its own.
  Worker();
  // Takes ownership of `service`, which must not be null.
  explicit Worker(Service* service);
  // Waits for a job still running before anything is deleted; normally the
  // thread has been joined already and nothing waits.
  virtual ~Worker();

  void StartThread();  // starts the thread's event loop
  void QuitThread();   // asks the thread's event loop to end
  void JoinThread();   // blocks until the thread has finished

 signals:
  void sigServiceDone();
  void sigShowMsg();
  void sigUpdateProgress(int total, int steps);
  void sigSetLabelText(const QString& label);
  // An installation failed; after it the client program is there (the
  // previous version) or not. Comes before the start of the client.
  void sigUpgradeFailed(Service::FailureReason reason, bool client_installed);

 private slots:
  // The whole job, once, on the worker thread: version check, installation
  // when needed, removal of the aged folder, start of the client.
  void HandleServicce();

 private:
  HandlerThread* m_handler_thread;
  Service* m_service;
};

class Launcher : public QObject {
  Q_OBJECT

 public:
  // Uses a LinuxService.
  Launcher();
  // Takes ownership of `service`, which must not be null.
  explicit Launcher(Service* service);
  virtual ~Launcher();

  void Run();    // starts the worker thread
  void Start();  // asks the worker for the job; may come before the thread runs

  // How long the report of a failed installation waits for the user's OK:
  // five minutes, or none on the offscreen platform, where nobody can see
  // it and a failure ends the run as a success does.
  void SetAnswerWait(std::chrono::milliseconds wait);

 signals:
  void sigStart();

 private slots:
  // Value 100, hide the dialog (where one was made), end and join the worker
  // thread, leave the application's event loop. A failure on show keeps its
  // bar where it stopped and the dialog up until the user answered it.
  void LaunchDone();
  // Sets the value steps * 100 / total; a report without a positive total is
  // dropped.
  void UpdateProgress(int total, int steps);
  void SetLabelText(const QString& label);
  void ShowMsgBox();
  // Turns the dialog into the report of the failure, with an OK button, when
  // someone can see it; logs that the user was told, why and what they read.
  void ShowFailure(Service::FailureReason reason, bool client_installed);
  // OK, a close request or the end of the wait: the launcher may end once
  // the job is done.
  void FailureAnswered();

 private:
  void ConnectSignals();
  // The dialog, made on the first call.
  ProcessingProgressDialog* Dialog();
  void SetProgressValue(int value);
  void Finish();

  Worker* m_worker;
  ProcessingProgressDialog* m_progress = nullptr;  // null until Dialog() made it
  // setValue on a modal dialog that the toolkit itself decided to show
  // processes events, so a queued call could arrive inside it; LaunchDone
  // waits until no setValue is on the stack.
  int m_value_depth = 0;
  std::chrono::milliseconds m_answer_wait;
  QTimer m_answer_timer;
  bool m_failure_shown = false;
  bool m_answered = false;
  bool m_job_done = false;
};
