#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace qorvid::host {

// What the tray icon's menu does.
struct TrayActions {
    std::function<void()> show;
    std::function<void()> settings;
    std::function<void()> updateData;
    std::function<void()> quit;
};

// Qorvid's icon in the desktop's tray, where the desktop has one: a click shows the palette, the menu
// offers "Show", "Settings", "Update Data" and "Quit".
class TrayIcon final : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(TrayActions actions, QObject* parent = nullptr);
    ~TrayIcon() override;

    // Shows the icon in the desktop's tray, now or as soon as a tray starts.
    void show();

private:
    TrayActions actions_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace qorvid::host
