// The settings page as the shell mounts it.
export { SettingsPage } from './settings-page';
