#ifndef CHANGENAMEWINDOWS_H
#define CHANGENAMEWINDOWS_H

#include <QWidget>

namespace Ui {
class ChangeNameWindows;
}

// Takes a new name and hands it to whoever listens; changes nothing itself.
class ChangeNameWindows : public QWidget
{
    Q_OBJECT
public:
    explicit ChangeNameWindows(QWidget *parent = nullptr);
    ~ChangeNameWindows() override;

    void setCurrentName(const QString &name);

signals:
    void setname(const QString &name);

public slots:
    void modifyOk();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::ChangeNameWindows *ui;
};

#endif // CHANGENAMEWINDOWS_H
