#ifndef MESSAGEBOX_H
#define MESSAGEBOX_H

#include <QDialog>

namespace Ui {
class MessageBox;
}

// The program's modal prompt: a title bar with the prompt's title and a close
// button, the message centred above an "OK" button. One object per prompt.
class MessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit MessageBox(QWidget *parent = nullptr);
    ~MessageBox() override;

    void setMessage(const QString &title, const QString &message);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::MessageBox *ui;
};

#endif // MESSAGEBOX_H
