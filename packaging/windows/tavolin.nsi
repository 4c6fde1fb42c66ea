Target amd64-unicode
; SPDX-License-Identifier: MIT
;
; The Windows setup program. packaging/windows/make-installer.sh passes in what comes from the
; build settings:
;   VERSION    the program's version, three numbers (2.0.0)
;   PUBLISHER  the maker's name
;   HOME_PAGE  the maker's home page
;   FILES      folder with tavolin.exe, red.bmp and black.bmp
;   ICON       the program's icon, for the setup program and the uninstaller
;   OUTFILE    the setup program to write
;   LANGUAGES  the include of the languages and the setup program's own texts in each, made by
;              packaging/windows/nsis-languages.py
;
; Setup and uninstaller speak the system's display language when it is one of the program's,
; English otherwise; NSIS chooses it at start, without asking.
;
; The uninstaller takes away exactly what this installs: four files, one shortcut, the values of
; one uninstall entry and the then empty folder. A file of the user's in the folder stays, and so
; does the folder.
;
; Each ends with error level 0 only when it has done its work. The uninstall entry runs the
; uninstaller in place (_?=), so that whoever runs it gets its error level: run without, NSIS runs a
; copy of it from the temporary folder and ends at once with 0, whatever the copy then does. Run in
; place, it cannot delete itself: a copy of it started with /AFTER does that once it has ended.

!macro REQUIRE_DEFINE name
    !ifndef ${name}
        !error "${name} is not defined: build with packaging/windows/make-installer.sh"
    !endif
!macroend
!insertmacro REQUIRE_DEFINE VERSION
!insertmacro REQUIRE_DEFINE PUBLISHER
!insertmacro REQUIRE_DEFINE HOME_PAGE
!insertmacro REQUIRE_DEFINE FILES
!insertmacro REQUIRE_DEFINE ICON
!insertmacro REQUIRE_DEFINE OUTFILE
!insertmacro REQUIRE_DEFINE LANGUAGES

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Tavolin"
!define PROGRAM "tavolin.exe"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Windows starts no program whose path is longer than 259 characters: with "\uninstall.exe", the
; longest name installed, the folder may have 245.
!define FOLDER_LIMIT 245
; The window class of the program's frame; its caption is in the user's language. While the program
; runs its files are in use, so setup and uninstaller wait for it to end.
!define FRAME_CLASS "TavolinFrame"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A second install goes where the first one went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${PUBLISHER}"

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; What the placeholders of the texts in LANGUAGES stand for: the program's name, the folder it is
; installed in or would be by default (read into $0 before the text is shown), the folder the setup
; program installs into or the uninstaller's own, and the most characters that folder may have.
!define TEXT_1 "${PRODUCT}"
!define TEXT_2 "$0"
!define TEXT_3 "$INSTDIR"
!define TEXT_4 "${FOLDER_LIMIT}"
!include "${LANGUAGES}"

; $0: the program's frame window, or 0 for none.
!macro FIND_FRAME
    FindWindow $0 "${FRAME_CLASS}"
!macroend

; Asks the user to end a running Tavolin first; gives up with error level 3 when they cancel, and
; at once in a silent run.
!macro WAIT_FOR_PROGRAM_END
    !insertmacro FIND_FRAME
    ${While} $0 != 0
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "$(PROGRAM_RUNNING)" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 3
        Quit
        retry:
        !insertmacro FIND_FRAME
    ${EndWhile}
!macroend

; Stops the install with error level 2, NSIS's own for an install the script stopped: nothing after
; it is done, so that no shortcut and no uninstall entry stand for a program that is not there.
!macro STOP message
    DetailPrint "$(${message})"
    MessageBox MB_OK|MB_ICONSTOP "$(${message})" /SD IDOK
    SetErrorLevel 2
    Abort "$(${message})"
!macroend

; ... when anything since the last ClearErrors failed.
!macro STOP_ON_ERRORS message
    ${If} ${Errors}
        !insertmacro STOP ${message}
    ${EndIf}
!macroend

; NSIS replaces a folder given with /D= that it cannot install into (a file in its way, a drive that
; does not exist, no full path) by the default one, without a word: such a folder stops the setup
; program before it changes anything, with error level 2. NSIS cuts " /D=FOLDER", always the end of
; the command line, off $CMDLINE, and drops the folder's trailing blanks and backslashes.
!macro REFUSE_UNUSABLE_FOLDER
    System::Call "kernel32::GetCommandLineW() t .r1"
    StrLen $2 $CMDLINE
    StrCpy $3 $1 4 $2
    ${If} $3 == " /D="
        IntOp $2 $2 + 4
        StrCpy $1 $1 "" $2
        ${Do}
            StrCpy $3 $1 1 -1
            ${If} $3 != "\"
            ${AndIf} $3 != " "
                ${Break}
            ${EndIf}
            StrCpy $1 $1 -1
        ${Loop}
        ${If} $1 != ""
        ${AndIf} $1 != $INSTDIR
            StrCpy $0 "$PROGRAMFILES64\${PRODUCT}"
            StrCpy $INSTDIR $1
            MessageBox MB_OK|MB_ICONSTOP "$(FOLDER_UNUSABLE)" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
!macroend

Function .onInit
    SetRegView 64
    !insertmacro REFUSE_UNUSABLE_FOLDER
    !insertmacro WAIT_FOR_PROGRAM_END
FunctionEnd

; A folder too long to start the program from is refused on the page, where another can be chosen.
Function DirectoryLeave
    StrLen $0 $INSTDIR
    ${If} $0 > ${FOLDER_LIMIT}
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(FOLDER_TOO_LONG)"
        Abort
    ${EndIf}
FunctionEnd

Section "${PRODUCT}" SectionProgram
    SectionIn RO
    SetRegView 64
    SetShellVarContext all
    StrLen $0 $INSTDIR
    ${If} $0 > ${FOLDER_LIMIT}
        !insertmacro STOP FOLDER_TOO_LONG
    ${EndIf}
    ClearErrors
    SetOutPath "$INSTDIR"
    !insertmacro STOP_ON_ERRORS FOLDER_FAILED
    File "${FILES}\${PROGRAM}"
    File "${FILES}\red.bmp"
    File "${FILES}\black.bmp"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    !insertmacro STOP_ON_ERRORS COPY_FAILED

    ; The shortcut starts the program in its own folder, beside its lamp pictures.
    CreateShortCut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 SW_SHOWNORMAL "" \
        "$(SHORTCUT_DESCRIPTION)"
    !insertmacro STOP_ON_ERRORS SHORTCUT_FAILED

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOME_PAGE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
    SectionGetSize ${SectionProgram} $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    !insertmacro STOP_ON_ERRORS ENTRY_FAILED
SectionEnd

; The copy started with /AFTER: waits, up to half a minute, until the uninstaller that started it has
; ended, then deletes it and the folder if it is empty; goes itself with the next restart, as the copy
; NSIS runs does.
!macro REMOVE_UNINSTALLER
    ${For} $2 1 300
        Delete "$INSTDIR\${UNINSTALLER}"
        ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
            ${Break}
        ${EndIf}
        Sleep 100
    ${Next}
    RMDir "$INSTDIR"
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
!macroend

; An uninstaller only removes the installation it belongs to: a stray copy of it (run a second
; time, or from another folder) reports that and removes nothing, with error level 2.
Function un.onInit
    SetRegView 64
    ClearErrors
    ${GetOptions} $CMDLINE "/AFTER" $1
    ${IfNot} ${Errors}
        !insertmacro REMOVE_UNINSTALLER
        Quit
    ${EndIf}
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(NOT_INSTALLED)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    ${If} $0 != $INSTDIR
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(OTHER_FOLDER)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
    !insertmacro WAIT_FOR_PROGRAM_END
FunctionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\${PROGRAM}"
    Delete "$INSTDIR\red.bmp"
    Delete "$INSTDIR\black.bmp"

    DeleteRegValue HKLM "${UNINSTALL_KEY}" "DisplayName"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "Publisher"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "URLInfoAbout"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "DisplayIcon"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "InstallLocation"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "UninstallString"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "QuietUninstallString"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "EstimatedSize"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "NoModify"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "NoRepair"
    DeleteRegKey /ifempty HKLM "${UNINSTALL_KEY}"

    ; Last, so that a run cut short can be repeated with the same uninstaller.
    Delete "$INSTDIR\${UNINSTALLER}"
    ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        ; Run in place: a copy in the temporary folder waits for this run to end and takes away the
        ; uninstaller and the folder.
        GetTempFileName $0
        Delete $0
        CreateDirectory $0
        CopyFiles /SILENT "$EXEPATH" "$0\${UNINSTALLER}"
        Exec '"$0\${UNINSTALLER}" /S /AFTER _?=$INSTDIR'
    ${EndIf}
    RMDir "$INSTDIR"
SectionEnd
