#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

namespace Ui {
class AboutDialog;
}

// The program's name and version, the two queries to the splicing processor,
// and the "Up" setting that the signal-source sender reads (group "About").
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    bool upStatus() const;

signals:
    // A query for the selected units: the command and data codes of one splice
    // frame for the whole selected range. The main window sends it on
    // spliceLink (selector 0, not per unit, 50 ms after each frame); the dialog
    // cannot reach the link itself, since the link library builds on this one.
    void processorQuery(const QString &command, const QString &data);

public slots:
    void sendInstructionOperation();
    void updateUpStatus(int status);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void readSettings();
    void writeSettings();

    Ui::AboutDialog *ui;
    bool upCheckFlag;
};

#endif // ABOUTDIALOG_H
