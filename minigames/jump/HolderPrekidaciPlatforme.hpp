#pragma once
// The state all switch platforms share: 0, 1, 2, 1, 0, 1, ... advanced by a
// landing on any of them. The state outlives a scene load; the direction not.
class HolderPrekidaciPlatforme {
public:
    static int StanjePrekidaci;
    bool naGore = true;

    void PromeniStanje();
};
