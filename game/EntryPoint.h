#pragma once
// EntryPoint: runs once the first scene has loaded and hands control to the game-state
// machine, in the loading-to-front-end state.

class EntryPoint {
public:
    static void OnApplicationStart();
    static bool IsSetup();
    // Forgets that the entry ran, for test fixtures that start a fresh game.
    static void ResetForTests();
};
