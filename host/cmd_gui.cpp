// gui: the host's window, for a person; with --captura it writes a picture of the window once the list is filled
// and exits, for a script or a reviewer to look at.
#include <QApplication>
#include <QPixmap>

#include "commands.h"
#include "host_session.h"
#include "janela.h"
#include "platform/errors.h"

namespace darvo::host {

int cmdGui(const Options& options) {
    const std::string db = options.require("db");
    HostSession session(db, options.idioma());
    session.loadLibrary();
    JanelaPrincipal janela(session, db);
    janela.show();
    if (options.has("captura")) {
        const std::string png = options.get("captura");
        QApplication::processEvents();
        if (!janela.grab().save(QString::fromStdString(png), "PNG")) throw Error("cannot write " + png);
        return 0;
    }
    return QApplication::exec();
}

}  // namespace darvo::host
