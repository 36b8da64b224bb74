// The launcher's only window: a small dialog that tells the user that
// the private copy of the client is being prepared and how far the unpacking
// has come, and, when that failed, why and what runs now.
#pragma once

#include <QProgressDialog>
#include <QSize>

class QCloseEvent;
class QEvent;
class QLabel;
class QProgressBar;
class QShowEvent;

class ProcessingProgressDialog : public QProgressDialog {
  Q_OBJECT

 public:
  // Title and label from the string table (ids 452 and 410), value 0 of 0 to
  // 100, fixed width 400, not modal, not shown. The icon comes from
  // ROOT/images/ico_72_larkspan.png; a missing file only leaves the window
  // without an icon.
  //
  // The label wraps at word boundaries and the height follows it, fixed as
  // the width is, so no text is cut at any font size and a maximise request
  // changes nothing. The texts are dark on the light background of the style
  // sheet whatever palette the desktop gives. It is a dialog window without
  // minimise or maximise button, and showing it does not take the keyboard
  // focus from the window the user is typing in.
  ProcessingProgressDialog();
  virtual ~ProcessingProgressDialog();

  // Turns the dialog into the report of a failed installation: `text` as
  // the label, the bar where it stopped, and an OK button (btn_ok). From
  // then on OK, Escape and a close request from the window manager emit
  // canceled(), the user's answer.
  void ShowFailure(const QString& text);

  // While it shows progress the dialog offers no way out: the job behind it
  // cannot be interrupted, and only its owner hides it. A close request from
  // the window manager and the Escape key are therefore ignored.
  void reject() override;

  // The base sizes the label by the label's own idea of its width; the
  // wrapped label is as wide as the dialog's 400 pixels allow.
  QSize sizeHint() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A new label text asks for a new layout: the height follows it.
  bool event(QEvent* event) override;

 private:
  int LabelWidth() const;
  void FitHeight();

  QLabel* m_label;
  QProgressBar* m_bar;
  bool m_answerable = false;
};
