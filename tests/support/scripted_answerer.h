#pragma once
// Test double for every user decision: records each box (title, text, icon,
// buttons) and answers from queues filled by the test.
#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

#include "core/shell/answerer.h"

namespace lks::test {

class ScriptedAnswerer final : public Answerer {
 public:
  ScriptedAnswerer() { InstallAnswerer(this); }
  ~ScriptedAnswerer() override { InstallAnswerer(nullptr); }

  // Queue answers for message boxes. With an empty queue a box gets
  // defaultAnswer_ (No for Yes/No boxes unless set otherwise).
  void Answer(MsgAnswer a) { answers_.enqueue(a); }
  void AnswerSelect(int index) { selections_.enqueue(index); }
  void AnswerFolder(const QString& folder) { folders_.enqueue(folder); }
  void AnswerFile(const QString& file) { files_.enqueue(file); }
  // An invalid colour answers Cancel.
  void AnswerColor(const QColor& color) { colors_.enqueue(color); }

  MsgAnswer Message(const MessageBoxSpec& box) override;
  int Select(const SelectionSpec& list) override;
  QString ChooseFolder(const QString& title, const QString& startFolder) override;
  QString ChooseOpenFile(const FileDialogSpec& dialog) override;
  QString ChooseSaveFile(const FileDialogSpec& dialog) override;
  QColor ChooseColor(const QColor& initial) override;

  QList<MessageBoxSpec> boxes;       // every message box shown, in order
  QList<SelectionSpec> selections;   // every selection list shown
  QStringList dialogTitles;          // folder and file dialogs shown
  QList<FileDialogSpec> fileDialogs;  // file dialogs shown
  QList<QColor> colorPresets;        // colour dialogs shown, by their preset

  // Runs while each message box is shown (after it is recorded), as what
  // happens elsewhere meanwhile.
  std::function<void(const MessageBoxSpec&)> whileShown;

  const MessageBoxSpec& Last() const { return boxes.last(); }
  int PendingAnswers() const { return int(answers_.size()); }

 private:
  QQueue<MsgAnswer> answers_;
  QQueue<int> selections_;
  QQueue<QString> folders_;
  QQueue<QString> files_;
  QQueue<QColor> colors_;
};

}  // namespace lks::test
