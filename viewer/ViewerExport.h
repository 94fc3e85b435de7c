// ViewerExport.h - marks what the shared library QVK7T001 exports to the GUI.
#pragma once

#if defined(QVK7T001_BUILDING)
#define QVK7T001_API __attribute__((visibility("default")))
#else
#define QVK7T001_API
#endif
