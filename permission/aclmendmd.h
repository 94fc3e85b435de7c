/* aclmendmd.h - the C entries of the permission library aclmendmd.
 *
 * The library opens up access rights: every file and folder below a folder, or every settings
 * key below the system-wide settings root, gets full control for the administrators group and a
 * chosen level of rights for everyone else, while the other entries of each access list stay.
 * Strings are 8-bit (UTF-8 in this build); paths use "/" as separator ("\" is also accepted in
 * key paths).
 *
 * POSIX mapping (../shared/PLATFORM.md, "Permission tool"): Administrators is the first of the
 * groups "sudo", "wheel", "admin" that exists, else group 0, and becomes a named-group ACL entry;
 * Everyone is the ACL's "other" entry; a folder's inheritable entries become its default ACL; a
 * registry key below HKEY_LOCAL_MACHINE is the folder of the same path below
 * $QVRNX_SYSTEM_SETTINGS_ROOT (default /etc/xdg), and its rights map as folder rights.
 */
#ifndef ACLMENDMD_H
#define ACLMENDMD_H

#include <stddef.h>
#include <stdio.h>

#if defined(_WIN32)
#if defined(ACLMENDMD_BUILDING)
#define ACLMENDMD_API __declspec(dllexport)
#else
#define ACLMENDMD_API __declspec(dllimport)
#endif
#else
#define ACLMENDMD_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    ACLMENDMD_PARAMETER_COUNT = 4, /* entries of a request's parameter list */
    ACLMENDMD_PATH_SIZE = 4096,    /* bytes of a walk record's path buffer (PATH_MAX) */
    /* Bytes of a request's message buffer: the Part's 1024 plus room for the longest path, so
       that a message always holds the whole path and the failing call. */
    ACLMENDMD_MESSAGE_SIZE = 1024 + ACLMENDMD_PATH_SIZE
};

/* Result codes of `aclmendmd`. */
enum {
    ACLMENDMD_SUCCESS = 0,
    ACLMENDMD_BAD_PARAMETER_COUNT = 1,    /* "The number of parameters is numbers except three." */
    ACLMENDMD_BAD_RIGHTS_WORD = 2,        /* "The 1st parameter is wrong. ..." */
    ACLMENDMD_BAD_KIND_WORD = 3,          /* "The 2nd parameter is wrong. ..." */
    ACLMENDMD_NO_FILE = 4,                /* "The file or the folder is not exists. ..." */
    ACLMENDMD_NO_KEY = 5,                 /* "The registry key is not exists. ..." */
    ACLMENDMD_OS_WITHOUT_SECURITY = 6,    /* never on POSIX: the system check always passes */
    ACLMENDMD_DRIVE_WITHOUT_SECURITY = 7, /* the file system takes no ACLs */
    ACLMENDMD_FILE_API_FAILED = 8,        /* "Windows API failed. ..." for files and folders */
    ACLMENDMD_KEY_API_FAILED = 9          /* "Windows API failed. ..." for keys */
};

/* One object: validate and rewrite its access list. */
typedef struct AclmendRequest {
    /* Always 4. Checked (result 1) unless `skipChecks` is set. */
    int parameterCount;
    /* [0] is not read; [1] the rights word "FULL", "READ" or "CRYP"; [2] the kind word "FILE"
       or "KEY" (words compared without regard to case); [3] the full path of a file or folder,
       or the key path below HKEY_LOCAL_MACHINE. */
    const char* const* parameters;
    /* Out: 0 on success, else 1 to 9. */
    int result;
    /* Out: the failure's text (empty on success). */
    char message[ACLMENDMD_MESSAGE_SIZE];
    /* Out: the step that failed, printed as "Line = %d" (see permission/engine/Locations.h). */
    int location;
    /* Non-zero skips the parameter count, the system, the key existence and the volume checks;
       the walkers set it, the program makes those checks once before the walk. */
    int skipChecks;
} AclmendRequest;

/* Called in the applying pass after the progress counter has moved, before the object is
   changed: the progress window repaints. `path` names the object. */
typedef void (*AclmendProgressStep)(void* progressWindow, unsigned long progress, const char* path);

/* Walk of a folder tree (`change_folder`). */
typedef struct AclmendFolderWalk {
    /* Length of the base folder's path inside `currentPath`: the part after it decides the
       folder-name exemptions. */
    int basePathLength;
    /* In: the folder (or file) to walk. The walk appends names while it runs and restores the
       text before it returns. A trailing "/." names the folder itself. */
    char currentPath[ACLMENDMD_PATH_SIZE];
    /* Rights verdict of the parent: 0 = none (the base folder), 1 FULL, 2 READ, 3 CRYP. */
    int parentRights;
    /* Extensions (without dot) whose files get FULL, compared without regard to case. */
    int extensionCount;
    const char* const* extensions;
    /* Folder names whose folders get FULL with everything below them (whole components of the
       path below the base folder, compared without regard to case). */
    int folderNameCount;
    const char* const* folderNames;
    /* Failure lines go here, each followed by "\r\n". */
    FILE* log;
    /* Non-null: the counting pass, which adds one per object and changes nothing. Null: the
       applying pass. */
    unsigned long* countingCounter;
    /* Applying pass: one is added per object before it is changed. */
    unsigned long* progressCounter;
    void* progressWindow;
    AclmendProgressStep progressStep; /* may be null */
    /* Non-zero: CRYP rights everywhere (the program's kind "CRPFILE"). */
    int cryp;
} AclmendFolderWalk;

/* Walk of a key tree (`change_key`). */
typedef struct AclmendKeyWalk {
    /* The key path below HKEY_LOCAL_MACHINE, "/" or "\" between key names. */
    char keyPath[ACLMENDMD_PATH_SIZE];
    FILE* log;
    unsigned long* countingCounter;
    unsigned long* progressCounter;
    void* progressWindow;
    AclmendProgressStep progressStep;
    /* Non-zero: keys get CRYP rights, else READ. */
    int cryp;
} AclmendKeyWalk;

/* Validates the request and rewrites the object's access list; the outcome is in the record
   (result, message, location). Returns the result code, or -1 when `request` is null. */
ACLMENDMD_API int aclmendmd(AclmendRequest* request);

/* Walks the folder tree: each object is counted (counting pass) or changed through the same
   steps as `aclmendmd` (applying pass). Symbolic links are neither changed nor followed. Per-object
   failures are logged and the walk goes on. Returns the number of failure lines logged. */
ACLMENDMD_API unsigned long change_folder(AclmendFolderWalk* walk);

/* Walks the key and all its subkeys (folders below it; the files in them are values and are left
   alone). A key that does not open for reading is left without action. Returns the number of
   failure lines logged. */
ACLMENDMD_API unsigned long change_key(AclmendKeyWalk* walk);

/* The root part of `path`: "\\server\share\" for "\\server\share\...", "X:\" for "X:\...", "/" for
   an absolute POSIX path. Copies it into `root` (cut to `rootSize` - 1 bytes, always terminated
   when `rootSize` > 0) and returns its length; 0 when the path has no root. */
ACLMENDMD_API int ygetdirn(const char* path, char* root, size_t rootSize);

/* The index of the `occurrence`-th (from 1) `character` in `text`, or -1. */
ACLMENDMD_API int ysch(const char* text, int character, int occurrence);

#ifdef __cplusplus
}
#endif

#endif /* ACLMENDMD_H */
