#pragma once
// The keys the manager answers to, read through whatever input the program has. The input
// module fills this in; tests drive it directly. Without a reader no key is ever pressed.
enum class GameKey { Z, X, Alpha0, Alpha9 };

class KeyReader {
public:
    virtual ~KeyReader() = default;
    virtual bool GetKeyDown(GameKey key) const = 0;  // pressed this frame
    virtual bool GetKeyUp(GameKey key) const = 0;    // released this frame
};
