// SingleInstance.cpp - the per-user local socket of the running copy.
#include "gui/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace qvrnx {
namespace {

// What a later start sends to the running copy.
constexpr char kRaiseRequest[] = "raise\n";
constexpr int kWaitMilliseconds = 2000;

}  // namespace

CSingleInstance::CSingleInstance(const QString& name, QObject* parent) : QObject(parent) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    serverName_ = QDir(folder).filePath(name);
}

CSingleInstance::~CSingleInstance() {
    Release();
}

bool CSingleInstance::AskRunningCopyToRaise() const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kWaitMilliseconds))
        return false;
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kWaitMilliseconds);
    socket.disconnectFromServer();
    return true;
}

CSingleInstance::Role CSingleInstance::Claim() {
    if (AskRunningCopyToRaise())
        return Role::Second;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) {
        // A copy that started at the same moment may have taken the name meanwhile.
        if (AskRunningCopyToRaise()) {
            delete server_;
            server_ = nullptr;
            return Role::Second;
        }
        // Nobody answers, so the socket was left behind by a copy that ended abnormally.
        QLocalServer::removeServer(serverName_);
        if (!server_->listen(serverName_)) {
            delete server_;
            server_ = nullptr;
            return Role::Failed;
        }
    }
    connect(server_, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
    return Role::First;
}

void CSingleInstance::Release() {
    if (server_ != nullptr) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
}

void CSingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().startsWith(kRaiseRequest))
                emit raiseRequested();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

}  // namespace qvrnx
