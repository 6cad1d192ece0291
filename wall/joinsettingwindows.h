#ifndef JOINSETTINGWINDOWS_H
#define JOINSETTINGWINDOWS_H

#include <QHash>
#include <QString>
#include <QWidget>

class QCompleter;

namespace Ui {
class JoinSettingWindows;
}

// The wall's rows and columns, the user name and the user logo. The layout
// goes to the main window in senddata; the name and the logo path go into
// userName and userImage.
class JoinSettingWindows : public QWidget
{
    Q_OBJECT
public:
    explicit JoinSettingWindows(QWidget *parent = nullptr);
    ~JoinSettingWindows() override;

    // 1-based counts; a count outside the list leaves its box without an item.
    void setJoinRowColumn(int row, int column);
    void setUserName(const QString &name);

signals:
    // Keys "joinrow" and "joincolumn", the boxes' texts as they stand.
    void senddata(const QHash<QString, QString> &data);

public slots:
    void pictureImport();
    void confirmButton();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initForm();
    void initConnections();
    void fillLayoutChoices();

    Ui::JoinSettingWindows *ui;
    QCompleter *rowCompleter = nullptr;
    QCompleter *columnCompleter = nullptr;
    // The logo to commit on OK; it outlives a Close, so a later OK commits an earlier import.
    QString imagePath;
};

#endif // JOINSETTINGWINDOWS_H
