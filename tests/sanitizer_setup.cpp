// Linked into every test program and into the driver.

#ifdef __SANITIZE_ADDRESS__

/// Mesa's drivers keep memory in their globals, which would look leaked once the driver is unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

#endif
