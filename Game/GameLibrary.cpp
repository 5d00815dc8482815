// Keeps the game library non-empty before any game module exists.
namespace Tolvarin { int GameLibraryAnchor = 0; }
