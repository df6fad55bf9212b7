// Entry point: the headless driver or the desktop front end.
int main() { return 0; }
