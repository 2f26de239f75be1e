#!/usr/bin/env bash
# The Windows installer under Wine: a silent per-user install puts qorvid-cli.exe, the README, the
# Start-menu shortcut and the Settings › Apps entry in place, and the installed CLI answers as the Linux
# build does; a silent uninstall removes the program, the shortcut, the entry and the "Qorvid" Run-key
# value, leaves no program file, and keeps the player's data (it asks, and silence means keep).
# Usage: wine_installer_test.sh LINUX_CLI SETUP_EXE
linux_cli=$1
setup=$2
[ -f "$setup" ] || { echo "SKIP: no installer at $setup (scripts/windows/build.sh makes it)"; exit 77; }
source "$(dirname "$0")/wine_session.sh"

app_id=com.dralmo.qorvid
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
uninstall_key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)
install_dir="$local_app_data/Programs/Qorvid"
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Qorvid.lnk"

note "silent install"
run_windows "$setup" /S || fail "the installer ended with status $?"
wait_for_wine
for file in qorvid-cli.exe README.txt "Uninstall Qorvid.exe"; do
    [ -f "$install_dir/$file" ] || fail "the install lacks $file: $(ls -A "$install_dir" 2>&1)"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
run_windows reg.exe query "$uninstall_key" /v DisplayVersion > /dev/null || fail "no Settings › Apps entry"

note "the installed CLI"
"$linux_cli" search ahri > "$work_dir/linux.out"
run_windows "$install_dir/qorvid-cli.exe" search ahri > "$work_dir/windows.out" || fail "the installed CLI failed"
cmp "$work_dir/linux.out" "$work_dir/windows.out" || fail "the installed CLI's answer differs from Linux's"

note "silent uninstall"
run_windows reg.exe add "$run_key" /v Qorvid /d "\"$(windows_path "$install_dir/qorvid.exe")\"" /f > /dev/null \
    || fail "cannot set the Run-key value"
mkdir -p "$app_data/$app_id"
echo '{"favorites": []}' > "$app_data/$app_id/local-storage.json"
run_windows "$install_dir/Uninstall Qorvid.exe" /S || fail "the uninstaller ended with status $?"
wait_for_wine
[ ! -e "$install_dir" ] || fail "program files remain: $(find "$install_dir" 2>&1)"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut remains"
! run_windows reg.exe query "$run_key" /v Qorvid > /dev/null 2>&1 || fail "the Run-key value remains"
! run_windows reg.exe query "$uninstall_key" > /dev/null 2>&1 || fail "the Settings › Apps entry remains"
[ -f "$app_data/$app_id/local-storage.json" ] || fail "a silent uninstall removed the player's data"
echo "ok: installed, ran and uninstalled ($(stat -c %s "$setup") bytes installer)"
