#ifndef ALIENADJUSTWINDOWS_H
#define ALIENADJUSTWINDOWS_H

#include <QSet>
#include <QWidget>

class QLineEdit;
class QRegExpValidator;

namespace Ui {
class AlienAdjustWindows;
}

// Irregular placement: which part of the source picture the selected units
// show, computed from the resolution and three length pairs and sent as a
// horizontal and a vertical start and size. Keeps the twelve field texts in
// the "AlienSetting" group of config.ini.
class AlienAdjustWindows : public QWidget
{
    Q_OBJECT
public:
    explicit AlienAdjustWindows(QWidget *parent = nullptr);
    ~AlienAdjustWindows() override;

signals:
    // A value the window would not send, and why, for the main window's log.
    void commandRefused(const QString &reason);

public slots:
    void changeEnabled(int status);
    void sendInstructionOperation();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initForm();
    void initConnections();
    void initValidator();
    void readSettings();
    void writeSettings();
    void calculateAdjustValues();
    QList<QLineEdit *> inputFields() const;
    QList<QLineEdit *> resultFields() const;

    Ui::AlienAdjustWindows *ui;
    QRegExpValidator *resultValidator = nullptr;
    // Result fields left empty because their value could not be computed;
    // their Apply sends nothing until the operator types a value or a
    // computation gives one.
    QSet<const QLineEdit *> uncomputedResults;
};

#endif // ALIENADJUSTWINDOWS_H
