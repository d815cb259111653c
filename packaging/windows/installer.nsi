; The Windows installer of «Выявление компонент связности на графе», made by scripts/package-windows
; with makensis. It installs for the current user alone, needs no administrator, adds one Start menu
; entry and an uninstaller that removes exactly the files it installed. Lesson files (*.gclesson)
; become the program's documents for this user: a double click starts graph-components.exe FILE.
; makensis is given VERSION (1.0), VERSION4 (1.0.0.0), STAGE (the portable folder), ICON,
; FILES and REMOVE (the lists of the files, made from that folder) and OUTFILE.
Unicode true
; A 64-bit installer for a 64-bit program (and Wine without its 32-bit half runs it).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PRODUCT "Выявление компонент связности на графе"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\graph-components"
; The user's own file types, which need no administrator: the lesson's extension and its type.
!define CLASSES "Software\Classes"
!define LESSON_EXTENSION ".gclesson"
!define LESSON_TYPE "graph-components.lesson"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION}: установка"
UninstallCaption "${PRODUCT} ${VERSION}: удаление"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\graph-components"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\graph-components.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "${PRODUCT}: установка"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "graph-components"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "MIT"

; Per user: the Start menu and the uninstaller's key are the user's own.
Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\graph-components.exe" "" \
        "$INSTDIR\graph-components.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\graph-components.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "graph-components"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegStr HKCU "${CLASSES}\${LESSON_TYPE}" "" "Урок: ${PRODUCT}"
    WriteRegStr HKCU "${CLASSES}\${LESSON_TYPE}\DefaultIcon" "" "$INSTDIR\graph-components.exe,0"
    WriteRegStr HKCU "${CLASSES}\${LESSON_TYPE}\shell\open\command" "" \
        '"$INSTDIR\graph-components.exe" "%1"'
    WriteRegStr HKCU "${CLASSES}\${LESSON_EXTENSION}" "" "${LESSON_TYPE}"
    WriteRegStr HKCU "${CLASSES}\${LESSON_EXTENSION}\OpenWithProgids" "${LESSON_TYPE}" ""
    ; The desktop learns of the new type at once (SHCNE_ASSOCCHANGED).
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; Removes what the installer put there, file by file, and the folders once empty: a folder the
; user chose for the program keeps whatever else it held.
Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${REMOVE}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The lesson's type goes; the extension keeps what another program has made of it since.
    DeleteRegKey HKCU "${CLASSES}\${LESSON_TYPE}"
    DeleteRegValue HKCU "${CLASSES}\${LESSON_EXTENSION}\OpenWithProgids" "${LESSON_TYPE}"
    DeleteRegKey /ifempty HKCU "${CLASSES}\${LESSON_EXTENSION}\OpenWithProgids"
    ReadRegStr $0 HKCU "${CLASSES}\${LESSON_EXTENSION}" ""
    StrCmp $0 "${LESSON_TYPE}" 0 extension_taken
        DeleteRegValue HKCU "${CLASSES}\${LESSON_EXTENSION}" ""
    extension_taken:
    DeleteRegKey /ifempty HKCU "${CLASSES}\${LESSON_EXTENSION}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
