import QtQuick
import Qorvid.Palette

// An item's picture (sm 40, md 48, lg 96 px square) with the frame that marks artifacts, radiant items
// and the mythic items. `item` is an Item record ({id, name, imageUrl, isRadiant}); either picture is
// hidden when it fails to load.
Item {
    id: icon
    property var item: ({})
    property string size: "md"
    readonly property int side: RowStyles.itemIconSize(size)
    readonly property string itemId: item && item.id !== undefined ? item.id : ""

    implicitWidth: side
    implicitHeight: side
    Accessible.role: Accessible.Graphic
    Accessible.name: item && item.name ? item.name : itemId

    RoundedImage {
        objectName: "itemPicture"
        anchors.fill: parent
        radius: Math.round(icon.side / 8)
        source: icon.item && icon.item.imageUrl ? Assets.resolveAssetUrl(icon.item.imageUrl) : ""
    }
    Image {
        objectName: "itemBorder"
        anchors.fill: parent
        source: RowStyles.itemBorder(icon.itemId, icon.item ? icon.item.isRadiant === true : false)
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(icon.side * 2, icon.side * 2)
        asynchronous: true
        visible: status === Image.Ready
    }
}
