// Linked only into the sanitizer build of the game. The graphics driver's
// libraries are loaded and unloaded by SDL at run time; once unloaded, the leak
// checker can only report "unknown module" for what they allocated and never
// freed, so those reports could be neither read nor suppressed by name. Keeping
// every library loaded until the process ends leaves their memory reachable
// and their names known; nothing of ours is hidden by it.
extern "C" int dlclose(void*) { return 0; }
