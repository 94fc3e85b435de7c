// SingleInstance.h - lets one copy of the program run per user: the first start listens on a
// local socket named after the product title; a later start asks it to raise its window and
// ends.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace qvrnx {

class CSingleInstance : public QObject {
    Q_OBJECT

  public:
    enum class Role { First, Second, Failed };

    // `name` is the product title; the socket lies in the user's runtime folder.
    explicit CSingleInstance(const QString& name, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Claims the name. First: this process listens from now on. Second: another copy runs and
    // has been asked to raise its window. Failed: neither could be done.
    Role Claim();
    // The path of the socket.
    const QString& ServerName() const { return serverName_; }
    void Release();

  signals:
    // A later start asked this copy to come to the front.
    void raiseRequested();

  private:
    bool AskRunningCopyToRaise() const;
    void OnNewConnection();

    QString serverName_;
    QLocalServer* server_ = nullptr;
};

}  // namespace qvrnx
