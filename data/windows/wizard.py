# SPDX-License-Identifier: MIT
"""The installer's wizard in Russian, as Windows Installer's own tables, which wixl cannot write.

Takes LICENSE and a folder; writes there one .idt file per table that the package lacks (the dialogs,
their controls, events and texts) and queries.txt, the rows that go into tables the package already
has, one query a line. cmake/release.sh imports both with msibuild. The pages, in order: the welcome
with the licence to accept, the choice of folder, the progress, the end with "Запустить программу"
ticked; beside them the pages Windows Installer itself asks for: an error, files in use, a cancel
confirmed, the user's exit and a fatal error. A package already installed offers its removal. The
quiet and the basic user interface (/qn, /passive) show none of them.
"""
import os
import sys

# Dialogs are 370 x 270 installer units; every page has its title, its text below it, a line and three
# buttons on the right at the bottom.
WIDTH, HEIGHT = 370, 270
VISIBLE, ENABLED, SUNKEN = 1, 2, 4
MODAL, ERROR_DIALOG = 2, 65536
TRANSPARENT, NO_PREFIX = 65536, 131072
PROGRESS95 = 65536
ACTIVE = VISIBLE | ENABLED
REMOVING = 'REMOVE~="ALL"'
ADMIN = 'ACTION = "ADMIN"'
PRODUCT = '«[ProductName]»'


def idt_field(value):
    """A field as an .idt file writes it: empty for null, tabs and line ends as their stand-ins."""
    if value is None:
        return ''
    return str(value).replace('\t', '\x10').replace('\r', '\x11').replace('\n', '\x19')


class Tables:
    """The rows of each table, kept in the order they are added so that the files come out the same."""

    SCHEMAS = {
        'Dialog': (['Dialog', 'HCentering', 'VCentering', 'Width', 'Height', 'Attributes', 'Title',
                    'Control_First', 'Control_Default', 'Control_Cancel'],
                   ['s72', 'i2', 'i2', 'i2', 'i2', 'I4', 'L128', 's50', 'S50', 'S50'], ['Dialog']),
        'Control': (['Dialog_', 'Control', 'Type', 'X', 'Y', 'Width', 'Height', 'Attributes', 'Property',
                     'Text', 'Control_Next', 'Help'],
                    ['s72', 's50', 's20', 'i2', 'i2', 'i2', 'i2', 'I4', 'S72', 'L0', 'S50', 'L50'],
                    ['Dialog_', 'Control']),
        'ControlEvent': (['Dialog_', 'Control_', 'Event', 'Argument', 'Condition', 'Ordering'],
                         ['s72', 's50', 's50', 's255', 'S255', 'I2'],
                         ['Dialog_', 'Control_', 'Event', 'Argument', 'Condition']),
        'ControlCondition': (['Dialog_', 'Control_', 'Action', 'Condition'], ['s72', 's50', 's50', 's255'],
                             ['Dialog_', 'Control_', 'Action', 'Condition']),
        'EventMapping': (['Dialog_', 'Control_', 'Event', 'Attribute'], ['s72', 's50', 's50', 's50'],
                         ['Dialog_', 'Control_', 'Event']),
        'TextStyle': (['TextStyle', 'FaceName', 'Size', 'Color', 'StyleBits'], ['s72', 's32', 'i2', 'I4', 'I2'],
                      ['TextStyle']),
        'UIText': (['Key', 'Text'], ['s72', 'L255'], ['Key']),
        'CheckBox': (['Property', 'Value'], ['s72', 'S64'], ['Property']),
        'ListBox': (['Property', 'Order', 'Value', 'Text'], ['s72', 'i2', 's64', 'L64'], ['Property', 'Order']),
        'ActionText': (['Action', 'Description', 'Template'], ['s72', 'L0', 'L0'], ['Action']),
    }

    def __init__(self):
        self.rows = {name: [] for name in self.SCHEMAS}
        self.queries = []

    def add(self, table, *row):
        columns = self.SCHEMAS[table][0]
        assert len(row) == len(columns), f'{table} has {len(columns)} columns: {row}'
        self.rows[table].append(row)

    def insert(self, table, columns, *values):
        """A row for a table that wixl already made."""
        def literal(value):
            if isinstance(value, int):
                return str(value)
            assert "'" not in value and '\n' not in value, value
            return f"'{value}'"
        names = ', '.join(f'`{column}`' for column in columns)
        self.queries.append(f"INSERT INTO `{table}` ({names}) VALUES ({', '.join(map(literal, values))})")

    def write(self, folder):
        for name, rows in self.rows.items():
            if not rows:
                continue
            columns, types, keys = self.SCHEMAS[name]
            lines = ['\t'.join(columns), '\t'.join(types), '\t'.join([name] + keys)]
            lines += ['\t'.join(idt_field(value) for value in row) for row in rows]
            with open(os.path.join(folder, f'{name}.idt'), 'w', encoding='utf-8', newline='') as file:
                file.write('\r\n'.join(lines) + '\r\n')
        with open(os.path.join(folder, 'queries.txt'), 'w', encoding='utf-8', newline='') as file:
            file.write(''.join(query + '\n' for query in self.queries))


class Dialog:
    """One dialog's controls, chained for the Tab key in the order they are added."""

    def __init__(self, tables, name, title, width=WIDTH, height=HEIGHT, attributes=VISIBLE | MODAL):
        self.tables, self.name, self.title = tables, name, title
        self.width, self.height, self.attributes = width, height, attributes
        self.controls = []

    def control(self, name, kind, box, attributes=ACTIVE, text=None, prop=None, focus=True):
        self.controls.append([name, kind, *box, attributes, prop, text, focus])
        return name

    def event(self, control, event, argument, condition='1', ordering=None):
        self.tables.add('ControlEvent', self.name, control, event, argument, condition, ordering)

    def condition(self, control, action, condition):
        self.tables.add('ControlCondition', self.name, control, action, condition)

    def finish(self, first, default, cancel):
        chain = [control[0] for control in self.controls if control[-1]]
        for control in self.controls:
            name = control[0]
            following = chain[(chain.index(name) + 1) % len(chain)] if name in chain else None
            self.tables.add('Control', self.name, *control[:-1], following, None)
        self.tables.add('Dialog', self.name, 50, 50, self.width, self.height, self.attributes, self.title, first,
                        default, cancel)


def page(tables, name, heading, text, removing_heading=None, removing_text=None):
    """A page of the wizard with its heading and text, each with its own words while removing."""
    dialog = Dialog(tables, name, f'{PRODUCT} — установка')
    shown = [('Heading', '{\\Heading}' + heading, removing_heading, (15, 10, 340, 20)),
             ('Text', text, removing_text, (15, 36, 340, 40))]
    for control, words, removing_words, box in shown:
        dialog.control(control, 'Text', box, ACTIVE | TRANSPARENT | NO_PREFIX, words, focus=False)
        if removing_words is not None:
            dialog.condition(control, 'Hide', REMOVING)
            # Hidden but enabled: shown, it is not greyed.
            dialog.control(control + 'Removing', 'Text', box, ENABLED | TRANSPARENT | NO_PREFIX,
                           removing_words if control == 'Text' else '{\\Heading}' + removing_words, focus=False)
            dialog.condition(control + 'Removing', 'Show', REMOVING)
    dialog.control('BottomLine', 'Line', (0, 234, WIDTH, 0), VISIBLE, focus=False)
    return dialog


BUTTONS = {'Back': (180, 243, 56, 17), 'Next': (236, 243, 56, 17), 'Cancel': (304, 243, 56, 17)}


def cancel_button(dialog, enabled=True):
    dialog.control('Cancel', 'PushButton', BUTTONS['Cancel'], ACTIVE if enabled else VISIBLE, 'Отмена')
    if enabled:
        dialog.event('Cancel', 'SpawnDialog', 'CancelDlg')


def rtf(text):
    """The licence as the scrollable text shows it: its paragraphs, each unwrapped into one."""
    paragraphs = [' '.join(part.split()) for part in text.replace('\r', '').split('\n\n') if part.strip()]
    escaped = [paragraph.replace('\\', '\\\\').replace('{', '\\{').replace('}', '\\}') for paragraph in paragraphs]
    assert all(ord(character) < 128 for paragraph in escaped for character in paragraph), 'the licence is ASCII'
    return ('{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Tahoma;}}\\f0\\fs16 '
            + '\\par\\par '.join(escaped) + '\\par}')


def wizard(licence):
    tables = Tables()
    tables.add('TextStyle', 'Normal', 'Tahoma', 8, None, None)
    tables.add('TextStyle', 'Heading', 'Tahoma', 12, None, 1)

    # The welcome and the licence: "Далее" only once the licence is accepted.
    dialog = page(tables, 'LicenseDlg', 'Вас приветствует мастер установки',
                  f'Он установит программу {PRODUCT} [ProductVersion] на этот компьютер. Прочтите лицензионное '
                  'соглашение; чтобы продолжить, примите его.')
    dialog.control('Accept', 'CheckBox', (15, 210, 340, 15), ACTIVE, 'Я принимаю условия лицензионного соглашения',
                   'LicenseAccepted')
    dialog.control('Back', 'PushButton', BUTTONS['Back'], VISIBLE, '< Назад')
    dialog.control('Next', 'PushButton', BUTTONS['Next'], ACTIVE, 'Далее >')
    dialog.event('Next', 'NewDialog', 'FolderDlg', 'LicenseAccepted = "1"')
    dialog.condition('Next', 'Disable', 'LicenseAccepted <> "1"')
    dialog.condition('Next', 'Enable', 'LicenseAccepted = "1"')
    cancel_button(dialog)
    dialog.control('Licence', 'ScrollableText', (15, 70, 340, 134), ACTIVE | SUNKEN, rtf(licence))
    dialog.finish('Accept', 'Next', 'Cancel')
    tables.add('CheckBox', 'LicenseAccepted', '1')

    # The folder: the path typed in becomes the installation's folder on "Установить".
    dialog = page(tables, 'FolderDlg', 'Папка установки',
                  'Программа будет установлена в эту папку. Чтобы установить её в другую, введите путь к ней.')
    dialog.control('Folder', 'PathEdit', (15, 80, 340, 18), ACTIVE | SUNKEN, prop='INSTALLDIR')
    dialog.control('Hint', 'Text', (15, 110, 340, 30), ACTIVE | TRANSPARENT | NO_PREFIX,
                   'Нажмите «Установить», чтобы начать установку.', focus=False)
    dialog.control('Back', 'PushButton', BUTTONS['Back'], ACTIVE, '< Назад')
    dialog.event('Back', 'NewDialog', 'LicenseDlg')
    dialog.control('Next', 'PushButton', BUTTONS['Next'], ACTIVE, 'Установить')
    dialog.event('Next', 'SetTargetPath', 'INSTALLDIR', ordering=1)
    dialog.event('Next', 'EndDialog', 'Return', ordering=2)
    cancel_button(dialog)
    dialog.finish('Folder', 'Next', 'Cancel')

    # A package already installed: its removal, the only change it offers.
    dialog = page(tables, 'MaintenanceDlg', f'{PRODUCT} уже установлена',
                  'Версия [ProductVersion] этой программы установлена в папку [INSTALLDIR]. '
                  'Нажмите «Удалить», чтобы удалить её с компьютера.')
    dialog.control('Back', 'PushButton', BUTTONS['Back'], VISIBLE, '< Назад')
    dialog.control('Next', 'PushButton', BUTTONS['Next'], ACTIVE, 'Удалить')
    dialog.event('Next', '[REMOVE]', 'ALL', ordering=1)
    dialog.event('Next', 'EndDialog', 'Return', ordering=2)
    cancel_button(dialog)
    dialog.finish('Next', 'Next', 'Cancel')

    # The progress, shown while the changes are made: the action and its bar.
    dialog = page(tables, 'ProgressDlg', f'Установка {PRODUCT}',
                  'Подождите, пока программа устанавливается.', f'Удаление {PRODUCT}',
                  'Подождите, пока программа удаляется.')
    dialog.attributes = VISIBLE
    dialog.control('Action', 'Text', (15, 90, 340, 15), ACTIVE | NO_PREFIX, focus=False)
    tables.add('EventMapping', 'ProgressDlg', 'Action', 'ActionText', 'Text')
    dialog.control('Bar', 'ProgressBar', (15, 110, 340, 12), VISIBLE | PROGRESS95, 'Ход установки', focus=False)
    tables.add('EventMapping', 'ProgressDlg', 'Bar', 'SetProgress', 'Progress')
    dialog.control('Back', 'PushButton', BUTTONS['Back'], VISIBLE, '< Назад')
    dialog.control('Next', 'PushButton', BUTTONS['Next'], VISIBLE, 'Далее >')
    cancel_button(dialog)
    dialog.finish('Cancel', 'Cancel', 'Cancel')

    # The end: "Готово" starts the program if "Запустить программу" stays ticked.
    dialog = page(tables, 'ExitDlg', 'Установка завершена',
                  f'{PRODUCT} [ProductVersion] установлена в папку [INSTALLDIR].', 'Удаление завершено',
                  f'{PRODUCT} удалена с этого компьютера.')
    dialog.control('Launch', 'CheckBox', (15, 90, 340, 15), ACTIVE, 'Запустить программу', 'LAUNCHPROGRAM')
    dialog.condition('Launch', 'Hide', f'{REMOVING} OR {ADMIN}')
    dialog.control('Back', 'PushButton', BUTTONS['Back'], VISIBLE, '< Назад')
    dialog.control('Finish', 'PushButton', BUTTONS['Next'], ACTIVE, 'Готово')
    dialog.event('Finish', 'DoAction', 'LaunchProgram', f'LAUNCHPROGRAM = "1" AND NOT ({REMOVING} OR {ADMIN})', 1)
    dialog.event('Finish', 'EndDialog', 'Return', ordering=2)
    cancel_button(dialog, enabled=False)
    dialog.finish('Finish', 'Finish', 'Finish')
    tables.add('CheckBox', 'LAUNCHPROGRAM', '1')

    for name, heading, text in [
            ('UserExitDlg', 'Установка прервана',
             f'{PRODUCT} не установлена: установку прервали. Система не изменена. Чтобы установить программу, '
             'запустите установку снова.'),
            ('FatalErrorDlg', 'Установка не завершена',
             f'{PRODUCT} не установлена из-за ошибки. Система не изменена. Чтобы установить программу, '
             'запустите установку снова.')]:
        dialog = page(tables, name, heading, text)
        dialog.control('Back', 'PushButton', BUTTONS['Back'], VISIBLE, '< Назад')
        dialog.control('Finish', 'PushButton', BUTTONS['Next'], ACTIVE, 'Готово')
        dialog.event('Finish', 'EndDialog', 'Exit')
        cancel_button(dialog, enabled=False)
        dialog.finish('Finish', 'Finish', 'Finish')

    # Cancel, confirmed.
    dialog = Dialog(tables, 'CancelDlg', f'{PRODUCT} — установка', 260, 85)
    dialog.control('Question', 'Text', (15, 15, 230, 30), ACTIVE | TRANSPARENT | NO_PREFIX,
                   f'Прервать установку {PRODUCT}?', focus=False)
    dialog.control('Yes', 'PushButton', (72, 57, 56, 17), ACTIVE, 'Да')
    dialog.event('Yes', 'EndDialog', 'Exit')
    dialog.control('No', 'PushButton', (132, 57, 56, 17), ACTIVE, 'Нет')
    dialog.event('No', 'EndDialog', 'Return')
    dialog.finish('No', 'No', 'No')

    # Windows Installer's own messages: it fills ErrorText and shows only the buttons a message needs.
    dialog = Dialog(tables, 'ErrorDlg', f'{PRODUCT} — установка', 300, 130, VISIBLE | MODAL | ERROR_DIALOG)
    dialog.control('ErrorText', 'Text', (15, 12, 270, 85), ACTIVE | TRANSPARENT | NO_PREFIX, focus=False)
    for control, text, argument in [('Y', 'Да', 'ErrorYes'), ('N', 'Нет', 'ErrorNo'),
                                    ('A', 'Прервать', 'ErrorAbort'), ('C', 'Отмена', 'ErrorCancel'),
                                    ('I', 'Пропустить', 'ErrorIgnore'), ('O', 'ОК', 'ErrorOk'),
                                    ('R', 'Повторить', 'ErrorRetry')]:
        dialog.control(control, 'PushButton', (122, 105, 56, 17), ACTIVE, text)
        dialog.event(control, 'EndDialog', argument)
    dialog.finish('O', 'O', 'C')

    # Files to be replaced that programs hold open.
    dialog = Dialog(tables, 'FilesInUse', f'{PRODUCT} — установка', WIDTH, 200)
    dialog.control('Text', 'Text', (15, 10, 340, 40), ACTIVE | TRANSPARENT | NO_PREFIX,
                   'Файлы, которые нужно обновить, открыты в этих программах. Закройте их и нажмите «Повторить» '
                   'или нажмите «Пропустить»: тогда после установки понадобится перезагрузка.', focus=False)
    dialog.control('List', 'ListBox', (15, 55, 340, 110), ACTIVE | SUNKEN, prop='FileInUseProcess')
    dialog.control('Exit', 'PushButton', (180, 173, 56, 17), ACTIVE, 'Выход')
    dialog.event('Exit', 'EndDialog', 'Exit')
    dialog.control('Ignore', 'PushButton', (240, 173, 56, 17), ACTIVE, 'Пропустить')
    dialog.event('Ignore', 'EndDialog', 'Ignore')
    dialog.control('Retry', 'PushButton', (300, 173, 56, 17), ACTIVE, 'Повторить')
    dialog.event('Retry', 'EndDialog', 'Retry')
    dialog.finish('Retry', 'Retry', 'Exit')

    for key, text in [('bytes', 'байт'), ('KB', 'КБ'), ('MB', 'МБ'), ('GB', 'ГБ'), ('NewFolder', 'Новая папка'),
                      ('AbsentPath', ''), ('TimeRemaining', 'Осталось: {[1] мин }{[2] с}')]:
        tables.add('UIText', key, text)
    for action, description, template in [
            ('ProgressDlg', 'Подготовка к установке', None),
            ('CostInitialize', 'Оценка места на диске', None),
            ('InstallValidate', 'Проверка установки', None),
            ('RemoveExistingProducts', 'Удаление прежней версии', 'Программа: [1]'),
            ('InstallFiles', 'Копирование файлов', 'Файл: [1], папка: [9], размер: [6]'),
            ('RemoveFiles', 'Удаление файлов', 'Файл: [1], папка: [9]'),
            ('CreateShortcuts', 'Создание ярлыков', 'Ярлык: [1]'),
            ('RemoveShortcuts', 'Удаление ярлыков', 'Ярлык: [1]'),
            ('WriteRegistryValues', 'Запись в реестр', 'Раздел: [1], имя: [2]'),
            ('RemoveRegistryValues', 'Удаление из реестра', 'Раздел: [1], имя: [2]'),
            ('RegisterProduct', 'Регистрация программы', None),
            ('PublishProduct', 'Регистрация программы', None),
            ('UnpublishFeatures', 'Отмена регистрации программы', None),
            ('InstallFinalize', 'Завершение установки', None)]:
        tables.add('ActionText', action, description, template)

    for name, value in [('DefaultUIFont', 'Normal'), ('ErrorDialog', 'ErrorDlg'), ('LAUNCHPROGRAM', '1')]:
        tables.insert('Property', ['Property', 'Value'], name, value)
    # The removal is chosen before costing, which then sets every feature's state from REMOVE as for
    # msiexec /x; the folder is chosen after it, and before the changes. The end pages are numbered as
    # Windows Installer numbers them.
    for action, condition, sequence in [('MaintenanceDlg', f'Installed AND NOT {REMOVING}', 750),
                                        ('LicenseDlg', 'NOT Installed', 1230),
                                        ('ProgressDlg', None, 1280), ('ExitDlg', None, -1),
                                        ('UserExitDlg', None, -2), ('FatalErrorDlg', None, -3)]:
        columns, values = ['Action', 'Sequence'], [action, sequence]
        if condition:
            columns, values = columns + ['Condition'], values + [condition]
        tables.insert('InstallUISequence', columns, *values)
    # An administrative image (msiexec /a) shows the progress and the end pages alone.
    for action, sequence in [('ProgressDlg', 1280), ('ExitDlg', -1), ('UserExitDlg', -2), ('FatalErrorDlg', -3)]:
        tables.insert('AdminUISequence', ['Action', 'Sequence'], action, sequence)
    return tables


def package_rows(tables):
    """The rest that wixl cannot write: the entry's folder and comment in Programs and Features, the
    program started from the end page, and the launch conditions' words, the downgrade's naming both
    versions and what to do."""
    tables.insert('CustomAction', ['Action', 'Type', 'Source', 'Target'], 'SetInstallLocation', 51,
                  'ARPINSTALLLOCATION', '[INSTALLDIR]')
    tables.insert('InstallExecuteSequence', ['Action', 'Sequence'], 'SetInstallLocation', 1001)
    # An executable in a folder (34), its exit code ignored (64), not waited for (128).
    tables.insert('CustomAction', ['Action', 'Type', 'Source', 'Target'], 'LaunchProgram', 34 + 64 + 128,
                  'INSTALLDIR', '"[INSTALLDIR]sierpinski.exe"')
    tables.insert('Property', ['Property', 'Value'], 'ARPCOMMENTS', 'Рисует треугольник Серпинского любой глубины')
    tables.queries.append("UPDATE `Property` SET `Value` = 'WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED;INSTALLDIR' "
                          "WHERE `Property` = 'SecureCustomProperties'")
    tables.queries.append("UPDATE `LaunchCondition` SET `Description` = 'Программе «[ProductName]» нужна Windows 8 "
                          "или новее.' WHERE `Condition` = 'Installed OR VersionNT >= 602'")
    tables.queries.append("DELETE FROM `LaunchCondition` WHERE `Condition` = 'NOT WIX_DOWNGRADE_DETECTED'")
    remove = ('сначала удалите {0} в «Программах и компонентах» (Панель управления) или в «Параметрах», '
              'раздел «Приложения».')
    for condition, text in [
            ('NOT (WIX_DOWNGRADE_DETECTED AND NEWERVERSION)',
             'Уже установлена более новая версия программы «[ProductName]»: [NEWERVERSION]. Это установка версии '
             '[ProductVersion]. Чтобы установить её, ' + remove.format('версию [NEWERVERSION]')),
            ('NOT WIX_DOWNGRADE_DETECTED OR NEWERVERSION',
             'Уже установлена версия программы «[ProductName]» новее этой, [ProductVersion]. Чтобы установить эту, '
             + remove.format('установленную'))]:
        tables.insert('LaunchCondition', ['Condition', 'Description'], condition, text)


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: wizard.py LICENSE FOLDER')
    with open(sys.argv[1], encoding='utf-8') as file:
        licence = file.read()
    tables = wizard(licence)
    package_rows(tables)
    tables.write(sys.argv[2])


if __name__ == '__main__':
    main()
