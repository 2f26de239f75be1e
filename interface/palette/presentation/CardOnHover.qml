import QtQuick

// A hover card or tip (the sourceComponent) built the first time the pointer rests on the item this sits
// in, and kept from then on, so a view of many tiles and units builds no card until one is hovered. The
// card opens over that item; it binds its `shown` (or a tip its `visible`) to `showing`, which turns true
// only once the card is whole, so its opening delay holds on the first hover too.
Loader {
    id: loader
    // The pointer is over the item.
    property bool hovered: false
    readonly property bool showing: status === Loader.Ready && hovered

    active: false
    onHoveredChanged: if (hovered) active = true
    onLoaded: item.parent = loader.parent
}
