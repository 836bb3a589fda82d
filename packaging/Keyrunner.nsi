; Keyrunner's installer: for the current user, no administrator, into the user's programs
; folder. The program keeps its bindings in KeySet.ini in its working folder, so the
; shortcuts start it in the install folder, and neither the uninstaller nor an upgrade
; touches that file.
;
; makensis -INPUTCHARSET UTF8 -DKR_VERSION=1.2.3 -DKR_STAGE=<folder> -DKR_OUTFILE=<setup.exe>
;           -DKR_FINISH=<scripts/lib/finish-pe.sh> [-DKR_SIGNED_PLUGINS=<folder>]
;   KR_STAGE holds what is installed: Keyrunner.exe, README.txt, LICENSE.txt. KR_FINISH
;   finishes the uninstaller and the setup once built (and signs them when packaging
;   signs); KR_SIGNED_PLUGINS holds signed copies of NSIS's plugins, taken in their place.
;
; Command line of the setup program: /S installs silently, /DESKTOP adds the desktop
; shortcut (chosen on the components page otherwise), /D=<folder> (last) picks the folder.

!ifndef KR_VERSION | KR_STAGE | KR_OUTFILE | KR_FINISH
  !error "KR_VERSION, KR_STAGE, KR_OUTFILE and KR_FINISH must be defined"
!endif

!define KR_SETUP_DESCRIPTION "Keyrunner 安装程序"
!define KR_UNINSTALLER_DESCRIPTION "Keyrunner 卸载程序"

; NSIS makes the uninstaller from the setup's own stub, version resource included: once
; built it is given its own description (the same length) and stored whole in the setup.
!uninstfinalize '"${KR_FINISH}" uninstaller "%1" "${KR_SETUP_DESCRIPTION}" "${KR_UNINSTALLER_DESCRIPTION}"' = 0
; A signed setup that unpacks an unsigned plugin is blocked at the plugin.
!ifdef KR_SIGNED_PLUGINS
  !addplugindir /x86-unicode "${KR_SIGNED_PLUGINS}"
  !finalize '"${KR_FINISH}" setup "%1"' = 0
!endif

Unicode true
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma
; A file that cannot be written stops the installation instead of being skipped, which
; would leave an old program behind a new uninstall entry.
AllowSkipFiles off

!define KR_EXE "Keyrunner.exe"
!define KR_UNINSTALLER "uninstall.exe"
!define KR_PUBLISHER "Keyrunner 开发组"
!define KR_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Keyrunner"
!define KR_LINK_NAME "Keyrunner.lnk"
!define KR_RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "Keyrunner"
Caption "Keyrunner ${KR_VERSION} 安装"
UninstallCaption "Keyrunner ${KR_VERSION} 卸载"
OutFile "${KR_OUTFILE}"
BrandingText "Keyrunner ${KR_VERSION}"
InstallDir "$LOCALAPPDATA\Programs\Keyrunner"
; An upgrade goes where the bindings already are.
InstallDirRegKey HKCU "${KR_UNINSTALL_KEY}" "InstallLocation"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${__FILEDIR__}/../ui/icons/Keyrunner.ico"
!define MUI_UNICON "${__FILEDIR__}/../ui/icons/Keyrunner.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartKeyrunner

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "SimpChinese"

LangString KrProgramSection ${LANG_SIMPCHINESE} "Keyrunner 程序"
LangString KrProgramDescription ${LANG_SIMPCHINESE} \
  "程序、使用说明和开始菜单快捷方式。热键保存在安装文件夹的 KeySet.ini 中。"
LangString KrDesktopSection ${LANG_SIMPCHINESE} "桌面快捷方式"
LangString KrDesktopDescription ${LANG_SIMPCHINESE} "在桌面上放一个启动 Keyrunner 的快捷方式。"
LangString KrRunning ${LANG_SIMPCHINESE} \
  "Keyrunner 正在运行，无法替换或删除它。$\r$\n$\r$\n请先退出 Keyrunner，然后点击“重试”；点击“取消”停止。"
LangString KrLinkDescription ${LANG_SIMPCHINESE} "个人系统热键设置"

VIProductVersion "${KR_VERSION}.0"
VIFileVersion "${KR_VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "Keyrunner"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${KR_VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${KR_VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${KR_SETUP_DESCRIPTION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${KR_PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "版权所有 (C) 2026 ${KR_PUBLISHER}"

; Waits until the installed program is not running: a running program's file cannot be
; opened for writing. Silent, or on "cancel", the setup stops with nothing changed.
!macro KR_WAIT_UNTIL_NOT_RUNNING PREFIX
Function ${PREFIX}WaitUntilNotRunning
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\${KR_EXE}"
      Return
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\${KR_EXE}" a
    ${IfNot} ${Errors}
      FileClose $0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(KrRunning)" /SD IDCANCEL IDRETRY +2
    Abort
  ${Loop}
FunctionEnd
!macroend
!insertmacro KR_WAIT_UNTIL_NOT_RUNNING ""
!insertmacro KR_WAIT_UNTIL_NOT_RUNNING "un."

; The shortcuts' working folder is the output folder at their creation: the install folder.
!macro KR_CREATE_LINK LINK
  SetOutPath "$INSTDIR"
  CreateShortcut "${LINK}" "$INSTDIR\${KR_EXE}" "" "$INSTDIR\${KR_EXE}" 0 SW_SHOWNORMAL "" \
    "$(KrLinkDescription)"
!macroend

Function StartKeyrunner
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\${KR_EXE}"'
FunctionEnd

Section "$(KrProgramSection)" SecProgram
  SectionIn RO
  Call WaitUntilNotRunning
  SetOutPath "$INSTDIR"
  File "${KR_STAGE}/${KR_EXE}"
  File "${KR_STAGE}/README.txt"
  File "${KR_STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\${KR_UNINSTALLER}"
  !insertmacro KR_CREATE_LINK "$SMPROGRAMS\${KR_LINK_NAME}"

  WriteRegStr HKCU "${KR_UNINSTALL_KEY}" "DisplayName" "Keyrunner"
  WriteRegStr HKCU "${KR_UNINSTALL_KEY}" "DisplayVersion" "${KR_VERSION}"
  WriteRegStr HKCU "${KR_UNINSTALL_KEY}" "Publisher" "${KR_PUBLISHER}"
  WriteRegStr HKCU "${KR_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${KR_EXE}"
  WriteRegStr HKCU "${KR_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KR_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${KR_UNINSTALLER}"'
  WriteRegStr HKCU "${KR_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${KR_UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${KR_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KR_UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "$(KrDesktopSection)" SecDesktop
  !insertmacro KR_CREATE_LINK "$DESKTOP\${KR_LINK_NAME}"
SectionEnd

; Last, so that the size counts everything in the folder.
Section "-EstimatedSize"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${KR_UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function .onInit
  ; The desktop shortcut: asked for on the command line, or there from the last install.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOP" $1
  ${IfNot} ${Errors}
  ${OrIf} ${FileExists} "$DESKTOP\${KR_LINK_NAME}"
    SectionSetFlags ${SecDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(KrProgramDescription)"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "$(KrDesktopDescription)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; The logon entry that the program writes for this user where the machine's is refused:
; removed when it starts this copy ("<folder>\Keyrunner.exe" quoted, then a blank or
; nothing), kept when it starts another. Paths compare without regard to case, as Windows
; names files. A machine-wide entry needs an administrator and stays.
Function un.RemoveLogonEntry
  ClearErrors
  ReadRegStr $0 HKCU "${KR_RUN_KEY}" "Keyrunner"
  ${If} ${Errors}
    Return
  ${EndIf}
  StrCpy $1 '"$INSTDIR\${KR_EXE}"'
  StrLen $2 $1
  StrCpy $3 $0 $2
  StrCpy $4 $0 1 $2
  ${If} $3 == $1
    ${If} $4 == ""
    ${OrIf} $4 == " "
      DeleteRegValue HKCU "${KR_RUN_KEY}" "Keyrunner"
    ${EndIf}
  ${EndIf}
FunctionEnd

; Removes only what the installer put there, by name: KeySet.ini (the user's bindings)
; stays, and so does the folder if anything else is in it.
Section "Uninstall"
  Call un.WaitUntilNotRunning
  Delete "$INSTDIR\${KR_EXE}"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$SMPROGRAMS\${KR_LINK_NAME}"
  Delete "$DESKTOP\${KR_LINK_NAME}"
  DeleteRegKey HKCU "${KR_UNINSTALL_KEY}"
  Call un.RemoveLogonEntry
  Delete "$INSTDIR\${KR_UNINSTALLER}"
  RMDir "$INSTDIR"
SectionEnd
